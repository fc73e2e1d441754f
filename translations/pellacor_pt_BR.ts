<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>&amp;Retirar o último valor</translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation>Nenhum par inserido</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>%n par inserido</numerusform>
            <numerusform>%n pares inseridos</numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation>Nenhum valor inserido</translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>%n valor inserido</numerusform>
            <numerusform>%n valores inseridos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation>Só é possível inserir números. Tente novamente.</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Dados insuficientes.</translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation>Este número é grande demais para ser usado. Tente novamente.</translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation>Este número tornaria os totais da amostra grandes demais para serem usados. Tente novamente.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>Não é possível inserir mais valores: uma amostra comporta no máximo 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>&quot;.&quot; é o separador decimal e &quot;,&quot; só pode separar os milhares (como em 1,024). Tente novamente.</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>Um campo comporta no máximo %1 caracteres, e este texto é mais longo. Nada dele foi inserido.</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>Escreva uma única &quot;,&quot; ou um único &quot;.&quot; como separador decimal (como em 25,7 ou 25.7) e os milhares sem separador (como em 1024). Tente novamente.</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1; ignorado: %2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1; 1 valor de Y aguarda seu valor de X</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1; 1 valor de X aguarda seu valor de Y</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1; uma coluna de %2 valores de Y aguarda seus valores de X</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1; uma coluna de %2 valores de X aguarda seus valores de Y</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>Ignoradas por serem rótulos: a primeira linha e a primeira célula de cada linha</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>Ignorada por ser rótulo: a primeira linha</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>Ignorada por ser rótulo: a primeira célula de cada linha</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>Um número se escreve sem espaços, e este contém um espaço não separável ou fixo (%1). Tente novamente.</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>A linha %1, célula %2, está vazia. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>A linha %1 está vazia. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: não é um número. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>A linha %1 contém %2: não é um número. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: &quot;.&quot; é o separador decimal e &quot;,&quot; só pode separar os milhares (como em 1,024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>A linha %1 contém %2: &quot;.&quot; é o separador decimal e &quot;,&quot; só pode separar os milhares (como em 1,024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: escreva uma única &quot;,&quot; ou um único &quot;.&quot; como separador decimal (como em 25,7 ou 25.7) e os milhares sem separador (como em 1024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>A linha %1 contém %2: escreva uma única &quot;,&quot; ou um único &quot;.&quot; como separador decimal (como em 25,7 ou 25.7) e os milhares sem separador (como em 1024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: este número é grande demais para ser usado. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>A linha %1 contém %2: este número é grande demais para ser usado. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: este número tornaria os totais da amostra grandes demais para serem usados. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>A linha %1 contém %2: este número tornaria os totais da amostra grandes demais para serem usados. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: uma amostra comporta no máximo 32767 valores. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>A linha %1 contém %2: uma amostra comporta no máximo 32767 valores. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: é mais longo do que um campo comporta. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>A linha %1 contém %2: é mais longo do que um campo comporta. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: um número se escreve sem espaços, e este contém um espaço não separável ou fixo (%4). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>A linha %1 contém %2: um número se escreve sem espaços, e este contém um espaço não separável ou fixo (%3). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>A linha %1, célula %2, contém %3: parece um único número com espaços entre seus grupos de algarismos. Escreva-o sem espaços (como 1024) ou coloque cada valor em uma linha própria. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>A linha %1 contém %2: parece um único número com espaços entre seus grupos de algarismos. Escreva-o sem espaços (como 1024) ou coloque cada valor em uma linha própria. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation>A linha %1 tem 1 célula, e cada linha deve ter %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation>A linha %1 tem %2 células, e cada linha deve ter %3. Nada foi inserido.</translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation>Este texto contém mais de %1 valores, e uma amostra comporta no máximo %1. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation>Aqui só é possível colar uma linha ou uma coluna de números. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation>Aqui só é possível colar uma linha, uma coluna ou duas colunas (amostras 1 e 2) de números. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation>Duas colunas preenchem as amostras 1 e 2 somente enquanto a amostra 1 não tem valores. Em vez disso, cole uma coluna na amostra 1. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation>A primeira coluna tem %1 valores, e a amostra 1 deve ter pelo menos %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Os campos observados %1 a 4 não comportam este texto, que contém mais de %2 números. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Os campos previstos %1 a 4 não comportam este texto, que contém mais de %2 números. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>O campo observado %1 comporta 1 número, e este texto contém %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>O campo previsto %1 comporta 1 número, e este texto contém %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Os campos observados %1 a 4 comportam %2 números, e este texto contém %3. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Os campos previstos %1 a 4 comportam %2 números, e este texto contém %3. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 linhas, e este texto tem mais de %1 linhas. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 linhas, e este texto tem 1 linha. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 linhas, e este texto tem %1 linhas. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 colunas, e a linha %1 tem mais de %2 células. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 colunas, e a linha %1 tem 1 célula. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>A grade comporta de 2 a 4 colunas, e a linha %1 tem %2 células. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>A coluna de X que aguarda seus valores de Y tem %1 valores, e esta coluna tem %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>A coluna de Y que aguarda seus valores de X tem %1 valores, e esta coluna tem %2. Nada foi inserido.</translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation>Colar vários valores não insere nada enquanto um campo contém texto ainda não inserido: insira esse texto ou apague-o e cole novamente.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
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
        <translation>Pellacor, versão 3, Orvandel, Dunmarrow</translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation>Estatística simples</translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation>Testes rápidos para amostras pequenas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Média e desvio padrão</translation>
    </message>
    <message>
        <source>t test</source>
        <translation>Teste t</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coeficiente de correlação</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tabela de contingência</translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation>Proporções genéticas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Geral</translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation>&amp;Média e desvio padrão</translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation>Teste &amp;t</translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation>&amp;Coeficiente de correlação</translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation>Tabela de c&amp;ontingência</translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation>&amp;Proporções genéticas</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
</TS>
