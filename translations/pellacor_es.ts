<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>&amp;Retirar el último valor</translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation>No se ha introducido ningún par</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>%n par introducido</numerusform>
            <numerusform>%n pares introducidos</numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation>No se ha introducido ningún valor</translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>%n valor introducido</numerusform>
            <numerusform>%n valores introducidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation>Solo se pueden introducir números. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Datos insuficientes.</translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation>Este número es demasiado grande para usarlo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation>Este número haría que los totales de la muestra fueran demasiado grandes para usarlos. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>No se pueden introducir más valores: una muestra admite como máximo 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>&quot;.&quot; es el separador decimal y &quot;,&quot; solo puede separar los millares (como en 1,024). Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>Una casilla admite como máximo %1 caracteres, y este texto es más largo. No se introdujo nada de él.</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>Escriba una sola &quot;,&quot; o un solo &quot;.&quot; como separador decimal (como en 25,7 o 25.7) y los millares sin separador (como en 1024). Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1; omitido: %2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1; 1 valor de Y espera su valor de X</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1; 1 valor de X espera su valor de Y</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1; una columna de %2 valores de Y espera sus valores de X</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1; una columna de %2 valores de X espera sus valores de Y</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>Omitidas por ser rótulos: la primera línea y la primera celda de cada línea</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>Omitida por ser rótulo: la primera línea</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>Omitida por ser rótulo: la primera celda de cada línea</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>Un número se escribe sin espacios, y este contiene un espacio de no separación o fijo (%1). Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>La línea %1, celda %2, está vacía. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>La línea %1 está vacía. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: no es un número. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: no es un número. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: &quot;.&quot; es el separador decimal y &quot;,&quot; solo puede separar los millares (como en 1,024). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La línea %1 contiene %2: &quot;.&quot; es el separador decimal y &quot;,&quot; solo puede separar los millares (como en 1,024). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: escriba una sola &quot;,&quot; o un solo &quot;.&quot; como separador decimal (como en 25,7 o 25.7) y los millares sin separador (como en 1024). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La línea %1 contiene %2: escriba una sola &quot;,&quot; o un solo &quot;.&quot; como separador decimal (como en 25,7 o 25.7) y los millares sin separador (como en 1024). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: este número es demasiado grande para usarlo. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: este número es demasiado grande para usarlo. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: este número haría que los totales de la muestra fueran demasiado grandes para usarlos. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: este número haría que los totales de la muestra fueran demasiado grandes para usarlos. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: una muestra admite como máximo 32767 valores. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: una muestra admite como máximo 32767 valores. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: es más largo de lo que admite una casilla. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: es más largo de lo que admite una casilla. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: un número se escribe sin espacios, y este contiene un espacio de no separación o fijo (%4). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>La línea %1 contiene %2: un número se escribe sin espacios, y este contiene un espacio de no separación o fijo (%3). No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La línea %1, celda %2, contiene %3: parece un solo número con espacios entre sus grupos de cifras. Escríbalo sin espacios (como 1024) o ponga cada valor en su propia línea. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La línea %1 contiene %2: parece un solo número con espacios entre sus grupos de cifras. Escríbalo sin espacios (como 1024) o ponga cada valor en su propia línea. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation>La línea %1 tiene 1 celda y cada línea debe tener %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation>La línea %1 tiene %2 celdas y cada línea debe tener %3. No se introdujo nada.</translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation>Este texto contiene más de %1 valores, y una muestra admite como máximo %1. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation>Aquí solo se puede pegar una fila o una columna de números. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation>Aquí solo se puede pegar una fila, una columna o dos columnas (muestras 1 y 2) de números. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation>Dos columnas llenan las muestras 1 y 2 solo mientras la muestra 1 no tiene valores. Pegue en su lugar una columna en la muestra 1. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation>La primera columna tiene %1 valores, y la muestra 1 debe tener al menos %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Las casillas observadas %1 a 4 no pueden admitir este texto, que contiene más de %2 números. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Las casillas previstas %1 a 4 no pueden admitir este texto, que contiene más de %2 números. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La casilla observada %1 admite 1 número, y este texto contiene %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La casilla prevista %1 admite 1 número, y este texto contiene %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Las casillas observadas %1 a 4 admiten %2 números, y este texto contiene %3. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Las casillas previstas %1 a 4 admiten %2 números, y este texto contiene %3. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 filas, y este texto tiene más de %1 líneas. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 filas, y este texto tiene 1 línea. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 filas, y este texto tiene %1 líneas. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 columnas, y la línea %1 tiene más de %2 celdas. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 columnas, y la línea %1 tiene 1 celda. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>La cuadrícula admite de 2 a 4 columnas, y la línea %1 tiene %2 celdas. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>La columna de X que espera sus valores de Y tiene %1 valores, y esta columna tiene %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>La columna de Y que espera sus valores de X tiene %1 valores, y esta columna tiene %2. No se introdujo nada.</translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation>Pegar varios valores no introduce nada mientras una casilla contiene texto aún no introducido: introduzca ese texto o bórrelo y vuelva a pegar.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
</context>
<context>
    <name>frmSwitchboard</name>
    <message>
        <source>Pellacor, Version 3, Orvandel, Dunmarrow</source>
        <translation>Pellacor, versión 3, Orvandel, Dunmarrow</translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation>Estadística sencilla</translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation>Pruebas rápidas para muestras pequeñas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Media y desviación estándar</translation>
    </message>
    <message>
        <source>t test</source>
        <translation>Prueba t</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coeficiente de correlación</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tabla de contingencia</translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation>Proporciones genéticas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation>&amp;Media y desviación estándar</translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation>Prueba &amp;t</translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation>&amp;Coeficiente de correlación</translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation>Tabla de c&amp;ontingencia</translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation>&amp;Proporciones genéticas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
