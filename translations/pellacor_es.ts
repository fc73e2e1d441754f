<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Número de valores</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Phenotype</source>
        <translation>Fenotipo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation>Celda (fila, columna)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation>Curva normal</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation>Intervalo de confianza del 95%</translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation>Muestra 1</translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation>Muestra 2</translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation>Media e intervalo de confianza del 95%</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation>Recta de mínimos cuadrados</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Expected, below 5</source>
        <translation>Esperado, menor que 5</translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation>Media y desviación estándar: media = %1</translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation>Prueba t: t = %1</translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation>Coeficiente de correlación: r = %1</translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation>Proporciones genéticas: chi cuadrado = %1</translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation>Tabla de contingencia: chi cuadrado = %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
</context>
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>Retirar el último &amp;valor</translation>
    </message>
    <message>
        <source>%1 pastes numbers copied from a spreadsheet or a table.</source>
        <translation>%1 pega números copiados de una hoja de cálculo o de una tabla.</translation>
    </message>
    <message>
        <source>%1 in the empty box takes back the last value entered.</source>
        <translation>%1 en la casilla vacía retira el último valor introducido.</translation>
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
        <translation type="vanished">Este número haría que los totales de la muestra fueran demasiado grandes para usarlos. Inténtelo de nuevo.</translation>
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
        <translation>%1; sin contar %2</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation>Menú de ayuda general</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Ayuda general</translation>
    </message>
    <message>
        <source> Taxonomy is concerned with the, theoretically infinate, population
   of a taxon in the field, but must usually work with the small sample
   of it preserved in herbaria.  Samples inevitably vary due to the
   element of chance involved in their collection, and their interpretation
   must allow for this.

 Statistics deals with the relation between samples and their hypothetical
   parent population, expressing this as the probability of randomly drawing
   such a sample from the population.  A low probability implies that
   the sample differs significantly from expectation.

 By convention p.05. signifying that the chance of drawing a more deviant
   sample is less than 5%, is taken as the borderline between acceptance and
   rejection; at this level the sample affords no sound evidence that the
   hypothesis is true, and it is inferred to be false.  The inference is more
   certain at p.01 (less than 1% chance of a more deviant sample) and the
   program reports if this level is achieved.  The probabilities are obtained
   from tables held in the program.</source>
        <translation> La taxonomía se ocupa de la población, teóricamente infinita, de un taxón en
   el campo, pero normalmente debe trabajar con la pequeña muestra de ella
   conservada en los herbarios. Las muestras varían inevitablemente por el
   elemento de azar que interviene en su recolección, y su interpretación
   debe tenerlo en cuenta.

 La estadística estudia la relación entre las muestras y su hipotética
   población de origen, y la expresa como la probabilidad de extraer al azar
   una muestra así de esa población. Una probabilidad baja indica que la
   muestra difiere significativamente de lo esperado.

 Por convención, p.05, que significa que la probabilidad de obtener una
   muestra más desviada es inferior al 5%, se toma como límite entre
   aceptación y rechazo; a este nivel la muestra no ofrece pruebas sólidas de
   que la hipótesis sea cierta, y se infiere que es falsa. La inferencia es
   más segura a p.01 (menos del 1% de probabilidad de una muestra más
   desviada), y el programa indica si se alcanza este nivel. Las
   probabilidades se obtienen de tablas incluidas en el programa.</translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation>Ayuda: media y desviación estándar</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Media y desviación estándar</translation>
    </message>
    <message>
        <source> A variable numerical character can be described mathematically by its
   mean and standard deviation.  The latter is a measure of scatter;
   it is a somewhat abstract concept, but about 95% of the observations
   will lie within 2 standard deviations on either side of the mean.

 Degrees of Freedom are another abstract concept.  They represent the
   number of independent observations entering the calculations - in this
   case 1 less than the actual number.

 Due to the hazards of chance a small sample of herbarium specimens can
   provide only an estimate of the mean.  Its reliability can be gauged
   from the Confidence Interval - the tolerance on either side of the
   estimate whcih has a given probability of containing the population mean.

 The calculation assumes that at least 4 measurements are made, that the
   specimens are randomly selected, and that their scatter conforms to a
   Normal (bell-shaped) curve.  The latter is tested by calculating Skewness
   and Kurtosis (flattening/peaking), significant departures from the Normal
   being reported.

 See also the t test for comparing the means of two samples.</source>
        <translation> Un carácter numérico variable puede describirse matemáticamente por su
   media y su desviación estándar. Esta última es una medida de la
   dispersión; es un concepto algo abstracto, pero alrededor del 95% de las
   observaciones quedarán a menos de 2 desviaciones estándar a cada lado de
   la media.

 Los grados de libertad son otro concepto abstracto. Representan el número
   de observaciones independientes que entran en los cálculos; en este caso,
   1 menos que el número real.

 Por los azares del muestreo, una muestra pequeña de ejemplares de herbario
   solo puede dar una estimación de la media. Su fiabilidad puede juzgarse
   por el intervalo de confianza: el margen a cada lado de la estimación que
   tiene una probabilidad dada de contener la media de la población.

 El cálculo supone que se hacen al menos 4 mediciones, que los ejemplares se
   eligen al azar y que su dispersión se ajusta a una curva normal (en forma
   de campana). Esto último se comprueba calculando la asimetría y la
   curtosis (aplanamiento/apuntamiento), y se informa de las desviaciones
   significativas respecto de la normal.

 Véase también la prueba t para comparar las medias de dos muestras.</translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation>Menú de ayuda de la prueba t</translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation>Ayuda de la prueba t</translation>
    </message>
    <message>
        <source> Can the difference between two samples be ascribed
   purely to chance?

 The program calculates a quantity t, in order to determine 
   whether the observed difference between sample means is a 
   likely outcome if both were drawn at random from the same 
   population.

 A low probability for the calculated value of t implies that 
   the sample represent different populations.
</source>
        <translation> ¿Puede atribuirse la diferencia entre dos muestras solo al
   azar?

 El programa calcula una cantidad t para determinar si la
   diferencia observada entre las medias muestrales sería un
   resultado probable si ambas muestras se hubieran extraído
   al azar de la misma población.

 Una probabilidad baja para el valor calculado de t indica
   que las muestras representan poblaciones distintas.
</translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation>Menú de ayuda del coeficiente de correlación</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coeficiente de correlación</translation>
    </message>
    <message>
        <source> The relation between two numerical characters is measured by
   their Correlation Coefficient. This varies from 1
   (perfect correlation) through 0 (wholly independent) to -1
   (inverse correlation, the larger values of one character
   matching the smaller values of the other).

 It is possible that the calculated coefficient represents no
   more than chance variation in a sample drawn from an
   uncorrelated population. This possibility is tested,
   and significant departures from zero correlation are reported.
</source>
        <translation> La relación entre dos caracteres numéricos se mide con su
   coeficiente de correlación. Este varía de 1 (correlación
   perfecta), pasando por 0 (totalmente independientes), a -1
   (correlación inversa: los valores mayores de un carácter se
   corresponden con los menores del otro).

 Es posible que el coeficiente calculado no represente más que la
   variación aleatoria de una muestra extraída de una población
   no correlacionada. Esta posibilidad se comprueba, y se informa
   de las desviaciones significativas respecto de la correlación
   nula.
</translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation>Menú de ayuda de las proporciones genéticas</translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proporciones genéticas</translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation> El chi cuadrado sirve para comparar las proporciones
   genéticas previstas (por ejemplo, 4 fenotipos que
   segregan en 9:3:3:1) con las frecuencias de fenotipos
   observadas.

 La previsión se acepta si las discrepancias quedan dentro
   de los límites esperables por azar. Se aplica la
   corrección de Yates cuando hay 1 grado de libertad.
</translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation>Menú de ayuda de la tabla de contingencia</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tabla de contingencia</translation>
    </message>
    <message>
        <source> Correlation between two multistate characters is assessed by means
   of a contingency table. This is a table (usually 2x2) in which
   the states of one character are rows, and of the other columns.
   Each cell contains the number of specimens displaying that
   combination of states.

 Chi-squared is a measure of the difference between the observed
   numbers entered in the table and those expected if the characters
   were fully independent.  It is zero if they are the same, but
   some tolerance must be allowed for chance variation in the sample.
   Correlation is inferred if this tolerance level is significantly
   exceeded.

 Results are unreliable if expected values are very low: the program
   warns if any are &lt; 1, or more than 20% are &lt; 5. Yates&apos; correction
   is applied when Degrees of Freedom = 1.
</source>
        <translation> La correlación entre dos caracteres multiestado se evalúa mediante
   una tabla de contingencia. Es una tabla (normalmente de 2x2) en la
   que los estados de un carácter son las filas y los del otro, las
   columnas. Cada celda contiene el número de ejemplares que
   presentan esa combinación de estados.

 El chi cuadrado mide la diferencia entre los números observados
   introducidos en la tabla y los que se esperarían si los caracteres
   fueran totalmente independientes. Es cero si coinciden, pero hay
   que admitir cierto margen para la variación aleatoria de la
   muestra. Se infiere correlación si este margen se supera
   significativamente.

 Los resultados no son fiables si los valores esperados son muy
   bajos: el programa avisa si alguno es &lt; 1 o si más del 20%
   son &lt; 5. Se aplica la corrección de Yates cuando hay 1 grado
   de libertad.
</translation>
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
        <translation type="vanished">La línea %1, celda %2, contiene %3: este número haría que los totales de la muestra fueran demasiado grandes para usarlos. No se introdujo nada.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">La línea %1 contiene %2: este número haría que los totales de la muestra fueran demasiado grandes para usarlos. No se introdujo nada.</translation>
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
        <translation>Dos columnas llenan las muestras 1 y 2 solo mientras la muestra 1 no tenga valores. Pegue en su lugar una columna en la muestra 1. No se introdujo nada.</translation>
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
        <translation>Pegar varios valores no introduce nada mientras una casilla contenga texto aún no introducido: introduzca o borre ese texto y luego vuelva a pegar.</translation>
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
    <message>
        <source>Right-click for the menu, or press:</source>
        <translation>Haga clic con el botón derecho para ver el menú, o pulse:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ShowChart</name>
    <message>
        <source>Show chart</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>Charts cannot be shown: %1</source>
        <translation>No se pueden mostrar gráficos: %1</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Guardar gráfico...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Guardar gráfico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation>El gráfico no se guardó en %1: %2.</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>no se pudo dibujar el gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>it is not a file that a chart can replace</source>
        <translation>no es un archivo que un gráfico pueda reemplazar</translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation>Tabla de contingencia</translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation>Carácter 1 - Filas</translation>
    </message>
    <message>
        <source>Two states</source>
        <translation>Dos estados</translation>
    </message>
    <message>
        <source>Three states</source>
        <translation>Tres estados</translation>
    </message>
    <message>
        <source>Four states</source>
        <translation>Cuatro estados</translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation>Carácter 2 - Columnas</translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation>Introduzca los valores observados:</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Row %1 Col %2 must have a numeric value</source>
        <translation>La fila %1, columna %2, debe tener un valor numérico</translation>
    </message>
    <message>
        <source>The numbers in this table are too large or too small to be used: no chi-squared can be calculated.</source>
        <translation>Los números de esta tabla son demasiado grandes o demasiado pequeños para usarlos: no se puede calcular el chi cuadrado.</translation>
    </message>
    <message>
        <source>The table adds up to 0: no chi-squared can be calculated.</source>
        <translation>La tabla suma 0: no se puede calcular el chi cuadrado.</translation>
    </message>
    <message>
        <source>Row %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>La fila %1 suma 0: no se puede calcular el chi cuadrado.</translation>
    </message>
    <message>
        <source>Col %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>La columna %1 suma 0: no se puede calcular el chi cuadrado.</translation>
    </message>
    <message>
        <source>Row %1, Col %2 has an expected count below 0: no chi-squared can be calculated.</source>
        <translation>La fila %1, columna %2, tiene una frecuencia esperada menor que 0: no se puede calcular el chi cuadrado.</translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation>Prueba de independencia de 2 caracteres cualitativos en una muestra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Grados de libertad = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Chi cuadrado = </translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation>Los caracteres están correlacionados; probabilidad de independencia menor que p.01</translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation>ADVERTENCIA - Valores esperados demasiado pequeños - resultados poco fiables</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>The characters vary independently</source>
        <translation>Los caracteres varían independientemente</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.05</source>
        <translation>Los caracteres están correlacionados: probabilidad de independencia menor que p.05</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.01</source>
        <translation>Los caracteres están correlacionados: probabilidad de independencia menor que p.01</translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation>Ambas casillas deben contener números. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation>Calcular la correlación entre dos caracteres medidos en una muestra</translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation>Coeficiente de correlación</translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation>X e Y deben tener 4 valores cada una</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Introducir</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Datos insuficientes.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal.</source>
        <translation>No se puede calcular la correlación: todos los valores de X son iguales.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all Y values are equal.</source>
        <translation>No se puede calcular la correlación: todos los valores de Y son iguales.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal and all Y values are equal.</source>
        <translation>No se puede calcular la correlación: todos los valores de X son iguales y todos los de Y también.</translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation>Comparar las frecuencias de fenotipos con una proporción teórica</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Grados de libertad = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Chi cuadrado = </translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation>Los números observados no difieren significativamente de lo previsto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.05</source>
        <translation>Los números observados difieren significativamente de lo previsto a p.05</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.01</source>
        <translation>Los números observados difieren significativamente de lo previsto a p.01</translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proporciones genéticas</translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation>¿Cuántos fenotipos?</translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation>Introduzca las proporciones previstas:</translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation>Introduzca los números observados:</translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation>Casilla prevista %1</translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation>Casilla observada %1</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Predicted box %1 must have a numeric value</source>
        <translation>La casilla prevista %1 debe tener un valor numérico</translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation>El número de la casilla prevista %1 es demasiado grande para usarlo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation>La casilla observada %1 debe tener un valor numérico</translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation>El número de la casilla observada %1 es demasiado grande para usarlo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The predicted ratios add up to a number too large to be used.</source>
        <translation>Las proporciones previstas suman un número demasiado grande para usarlo.</translation>
    </message>
    <message>
        <source>The observed counts add up to a number too large to be used.</source>
        <translation>Las frecuencias observadas suman un número demasiado grande para usarlo.</translation>
    </message>
    <message>
        <source>The predicted ratios must not add up to 0.</source>
        <translation>Las proporciones previstas no deben sumar 0.</translation>
    </message>
    <message>
        <source>The observed counts must not add up to 0.</source>
        <translation>Las frecuencias observadas no deben sumar 0.</translation>
    </message>
    <message>
        <source>Predicted box %1 must not be 0: its expected count would be 0.</source>
        <translation>La casilla prevista %1 no debe ser 0: su frecuencia esperada sería 0.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too large to be used.</source>
        <translation>La frecuencia esperada del fenotipo %1 es demasiado grande para usarla.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too small to be used.</source>
        <translation>La frecuencia esperada del fenotipo %1 es demasiado pequeña para usarla.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is below 0: no chi-squared can be calculated.</source>
        <translation>La frecuencia esperada del fenotipo %1 es menor que 0: no se puede calcular el chi cuadrado.</translation>
    </message>
    <message>
        <source>Chi-squared is too large to be computed from these numbers.</source>
        <translation>El chi cuadrado es demasiado grande para calcularlo con estos números.</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation>Estadística de un carácter en una muestra</translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation>Media y desviación estándar</translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation>Debe introducir 4 valores</translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation>Introduzca los valores de uno en uno:</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Introducir</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Datos insuficientes.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation>Co&amp;piar informe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estadístico</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>95 % CI lower</source>
        <translation>IC 95 % inferior</translation>
    </message>
    <message>
        <source>95 % CI upper</source>
        <translation>IC 95 % superior</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosis</translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation>W de Shapiro-Wilk</translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation>n, muestra 1</translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation>n, muestra 2</translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation>Media, muestra 1</translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation>Media, muestra 2</translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation>Desviación estándar, muestra 1</translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation>Desviación estándar, muestra 2</translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation>Diferencia de medias</translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation>t (varianza combinada)</translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation>Grados de libertad (varianza combinada)</translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation>t (Welch)</translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation>Grados de libertad (Welch)</translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation>Diferencia de medias (intervalo de Welch)</translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation>g de Hedges</translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation>Razón de varianzas (F)</translation>
    </message>
    <message>
        <source>Mann-Whitney U</source>
        <translation>U de Mann-Whitney</translation>
    </message>
    <message>
        <source>n (pairs)</source>
        <translation>n (pares)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>r squared</source>
        <translation>r al cuadrado</translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation>rho de Spearman</translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation>Chi cuadrado</translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation>Chi cuadrado sin corrección de Yates</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Grados de libertad</translation>
    </message>
    <message>
        <source>Cramér&apos;s V</source>
        <translation>V de Cramér</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Phi</translation>
    </message>
    <message>
        <source>Odds ratio</source>
        <translation>Razón de odds</translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation>Menor frecuencia esperada</translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation>Prueba exacta</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation>Prueba exacta de Fisher</translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation>Intervalo t con n − 1 grados de libertad</translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation>Prueba z normal del coeficiente dividido por su error estándar, bilateral</translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation>t de Student, varianza combinada, bilateral</translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation>t de Welch, grados de libertad de Welch–Satterthwaite, bilateral</translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation>Intervalo a partir de la distribución t no central del t combinado, con la corrección de Hedges para muestras pequeñas</translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation>Prueba F de las varianzas, bilateral</translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation>Intervalo por la z de Fisher; p a partir de t = r √(df / (1 − r²)), bilateral</translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation>Chi cuadrado con corrección de Yates</translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation>Chi cuadrado, sin corrección</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation>Intervalo de Woolf</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation>Intervalo de Woolf, sumando 0.5 a cada celda porque una celda es 0</translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation>%1; error estándar de p %2</translation>
    </message>
    <message>
        <source>no spread</source>
        <translation>sin dispersión</translation>
    </message>
    <message>
        <source>negative count</source>
        <translation>frecuencia negativa</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation>Media %1 ± %2 (DE), rango %3–%4, n = %5; IC del 95 % %6–%7</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation>Media %1 ± %2 (DE), rango de %3 a %4, n = %5; IC del 95 % de %6 a %7</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation>t(%1) = %2, p %3; diferencia %4 (IC del 95 % de %5 a %6); g de Hedges = %7 (IC del 95 % de %8 a %9)</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation>t(%1) = %2, p %3; diferencia %4 (IC del 95 % de %5 a %6)</translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation>Diferencia de medias %1; t no está definido: los valores de cada muestra son todos iguales</translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation>r = %1 (IC del 95 % de %2 a %3), t(%4) = %5, p %6; n = %7 pares</translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation>r = %1, n = %2 pares: todos los pares están sobre una misma recta</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation>χ²(%1) = %2, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation>χ²(%1) = %2 con corrección de Yates, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation>χ²(%1) = %2, p %3; n = %4; V de Cramér = %5</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation>χ²(%1) = %2 con corrección de Yates, p %3; n = %4; φ = %5</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Mostrar informe</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test, two-sided</source>
        <translation>Prueba exacta de Fisher, bilateral</translation>
    </message>
    <message>
        <source>Freeman–Halton extension of Fisher&apos;s exact test, two-sided</source>
        <translation>Extensión de Freeman–Halton de la prueba exacta de Fisher, bilateral</translation>
    </message>
    <message>
        <source>Exact binomial test against the predicted ratio, two-sided</source>
        <translation>Prueba binomial exacta frente a la proporción prevista, bilateral</translation>
    </message>
    <message>
        <source>Exact multinomial test against the predicted ratio, two-sided</source>
        <translation>Prueba multinomial exacta frente a la proporción prevista, bilateral</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 tables</source>
        <translation>Monte Carlo, 1 000 000 tablas</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 samples</source>
        <translation>Monte Carlo, 1 000 000 muestras</translation>
    </message>
    <message>
        <source>Exact permutation distribution, conditional on ties, two-sided</source>
        <translation>Distribución de permutación exacta, condicionada a los empates, bilateral</translation>
    </message>
    <message>
        <source>Normal approximation with continuity and tie corrections, two-sided</source>
        <translation>Aproximación normal con correcciones de continuidad y de empates, bilateral</translation>
    </message>
    <message>
        <source>Exact, from every order of the ranks, two-sided</source>
        <translation>Exacta, a partir de todos los órdenes de los rangos, bilateral</translation>
    </message>
    <message>
        <source>t approximation with n − 2 degrees of freedom, two-sided</source>
        <translation>Aproximación t con n − 2 grados de libertad, bilateral</translation>
    </message>
    <message>
        <source>Royston&apos;s algorithm (AS R94)</source>
        <translation>Algoritmo de Royston (AS R94)</translation>
    </message>
    <message>
        <source>too few values</source>
        <translation>demasiado pocos valores</translation>
    </message>
    <message>
        <source>not applicable above 5,000 values</source>
        <translation>no aplicable con más de 5000 valores</translation>
    </message>
    <message>
        <source>counts not whole</source>
        <translation>frecuencias no enteras</translation>
    </message>
    <message>
        <source>ratio term 0 or below</source>
        <translation>término de la proporción 0 o menor</translation>
    </message>
    <message>
        <source>total too large</source>
        <translation>total demasiado grande</translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation>Correlación entre dos caracteres medidos en una muestra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Grados de libertad = </translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation>Coeficiente de correlación = </translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation>La correlación no difiere significativamente de cero</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation>Número de pares</translation>
    </message>
    <message>
        <source>Correlation differs signifcantly from zero at p.05</source>
        <translation>La correlación difiere significativamente de cero a p.05</translation>
    </message>
    <message>
        <source>Correlation differs significantly from zero at p.01</source>
        <translation>La correlación difiere significativamente de cero a p.01</translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation>Estadística de un carácter medido en una muestra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation>Grados de libertad = </translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation>Media =</translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation>Desviación estándar =</translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation>Error estándar de la media = </translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation>Intervalo de confianza del 95 % de la media = </translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation>Intervalo de confianza del 99 % de la media =</translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation>Asimetría = </translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation>no difiere significativamente de la normal</translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation>Curtosis = </translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>%1 +/- %2</source>
        <translation>%1 +/- %2</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.05</source>
        <translation>difiere significativamente de la normal a p.05</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.01</source>
        <translation>difiere significativamente de la normal a p.01</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>not defined when all values are equal</source>
        <translation>no definida si todos los valores son iguales</translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation>Medias de un carácter medido en dos muestras</translation>
    </message>
    <message>
        <source>t Test</source>
        <translation>Prueba t</translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation>Las muestras 1 y 2 deben tener al menos 4 valores</translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation>Introduzca los valores de la muestra 1</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Introducir</translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation>&amp;Calcular la muestra 1</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation>Introduzca los valores de la muestra %1</translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation>Calcular la muestra %1</translation>
    </message>
    <message>
        <source>Insufficient data. More than 3 values required.</source>
        <translation>Datos insuficientes. Se necesitan más de 3 valores.</translation>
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
<context>
    <name>frmtTestResults</name>
    <message>
        <source>Compare means of a character measured in two samples</source>
        <translation>Comparar las medias de un carácter medido en dos muestras</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation>Grados de libertad =  </translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation>Media de la primera muestra = </translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation>Media de la segunda muestra = </translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation>Diferencia entre las medias muestrales = </translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation>Error estándar de la diferencia entre medias = </translation>
    </message>
    <message>
        <source>t = </source>
        <translation>t = </translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation>No hay diferencia significativa entre las medias muestrales</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>nA</source>
        <translation>nA</translation>
    </message>
    <message>
        <source>nB</source>
        <translation>nB</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.05</source>
        <translation>Las medias muestrales difieren significativamente a p.05</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.01</source>
        <translation>Las medias muestrales difieren significativamente a p.01</translation>
    </message>
    <message>
        <source>t is not defined: all values within each sample are equal</source>
        <translation>t no está definido: todos los valores de cada muestra son iguales</translation>
    </message>
    <message>
        <source>t cannot be computed: the spread is too small</source>
        <translation>no se puede calcular t: la dispersión es demasiado pequeña</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
</context>
</TS>
