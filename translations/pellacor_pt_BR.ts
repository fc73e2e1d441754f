<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Amostra</translation>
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
        <translation>Fenótipo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation>Célula (linha, coluna)</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation>Intervalo de confiança de 95%</translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation>Amostra 1</translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation>Amostra 2</translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation>Média e intervalo de confiança de 95%</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation>Reta de mínimos quadrados</translation>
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
        <translation>Esperado, abaixo de 5</translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation>Média e desvio padrão: média = %1</translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation>Teste t: t = %1</translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation>Coeficiente de correlação: r = %1</translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation>Proporções genéticas: qui-quadrado = %1</translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation>Tabela de contingência: qui-quadrado = %1</translation>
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
        <translation>Retirar o último &amp;valor</translation>
    </message>
    <message>
        <source>%1 pastes numbers copied from a spreadsheet or a table.</source>
        <translation>%1 cola números copiados de uma planilha ou de uma tabela.</translation>
    </message>
    <message>
        <source>%1 in the empty box takes back the last value entered.</source>
        <translation>%1 no campo vazio retira o último valor inserido.</translation>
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
        <translation type="vanished">Este número tornaria os totais da amostra grandes demais para serem usados. Tente novamente.</translation>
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
        <translation>Um campo comporta no máximo %1 caracteres, e este texto é mais longo. Nada foi inserido.</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation>Menu de ajuda geral</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Ajuda geral</translation>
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
        <translation> A taxonomia trata da população, teoricamente infinita, de um táxon no campo,
   mas em geral precisa trabalhar com a pequena amostra dela preservada nos
   herbários. As amostras variam inevitavelmente devido ao elemento de acaso
   envolvido em sua coleta, e sua interpretação deve levar isso em conta.

 A estatística trata da relação entre as amostras e sua hipotética população
   de origem, expressando-a como a probabilidade de extrair ao acaso uma
   amostra assim dessa população. Uma probabilidade baixa indica que a
   amostra difere significativamente do esperado.

 Por convenção, p.05, que significa que a chance de obter uma amostra mais
   extrema é menor que 5%, é tomado como o limite entre aceitação e
   rejeição; nesse nível a amostra não fornece evidência sólida de que a
   hipótese seja verdadeira, e infere-se que ela é falsa. A inferência é mais
   segura a p.01 (menos de 1% de chance de uma amostra mais extrema), e o
   programa informa se esse nível é atingido. As probabilidades são obtidas
   de tabelas contidas no programa.</translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation>Ajuda: média e desvio padrão</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Média e desvio padrão</translation>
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
        <translation> Um caráter numérico variável pode ser descrito matematicamente por sua
   média e seu desvio padrão. Este último é uma medida da dispersão; é um
   conceito um tanto abstrato, mas cerca de 95% das observações ficarão a
   até 2 desvios padrão de cada lado da média.

 Os graus de liberdade são outro conceito abstrato. Representam o número de
   observações independentes que entram nos cálculos - neste caso, 1 a menos
   que o número real.

 Pelos acasos da amostragem, uma amostra pequena de espécimes de herbário só
   pode fornecer uma estimativa da média. Sua confiabilidade pode ser
   avaliada pelo intervalo de confiança - a margem de cada lado da
   estimativa que tem uma dada probabilidade de conter a média da população.

 O cálculo supõe que sejam feitas pelo menos 4 medições, que os espécimes
   sejam escolhidos ao acaso e que sua dispersão siga uma curva normal (em
   forma de sino). Isso é verificado calculando a assimetria e a curtose
   (achatamento/afilamento), e os desvios significativos da normal são
   informados.

 Veja também o teste t para comparar as médias de duas amostras.</translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation>Menu de ajuda do teste t</translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation>Ajuda do teste t</translation>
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
        <translation> A diferença entre duas amostras pode ser atribuída apenas ao
   acaso?

 O programa calcula uma quantidade t para determinar se a
   diferença observada entre as médias amostrais é um
   resultado provável caso ambas tenham sido extraídas ao
   acaso da mesma população.

 Uma probabilidade baixa para o valor calculado de t indica
   que as amostras representam populações diferentes.
</translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation>Menu de ajuda do coeficiente de correlação</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coeficiente de correlação</translation>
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
        <translation> A relação entre dois caracteres numéricos é medida por seu
   coeficiente de correlação. Ele varia de 1 (correlação
   perfeita), passando por 0 (totalmente independentes), até -1
   (correlação inversa: os valores maiores de um caráter
   correspondem aos menores do outro).

 É possível que o coeficiente calculado represente apenas a
   variação ao acaso de uma amostra extraída de uma população não
   correlacionada. Essa possibilidade é testada, e os desvios
   significativos da correlação zero são informados.
</translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation>Menu de ajuda das proporções genéticas</translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proporções genéticas</translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation> O qui-quadrado é usado para comparar proporções genéticas
   previstas (como 4 fenótipos segregando em 9:3:3:1) com
   as frequências de fenótipos observadas.

 A previsão é aceita se as discrepâncias ficarem dentro dos
   limites esperados pelo acaso. A correção de Yates é
   aplicada quando os graus de liberdade = 1.
</translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation>Menu de ajuda da tabela de contingência</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tabela de contingência</translation>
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
        <translation> A correlação entre dois caracteres multiestado é avaliada por meio
   de uma tabela de contingência. É uma tabela (em geral 2x2) em que
   os estados de um caráter são as linhas e os do outro, as colunas.
   Cada célula contém o número de espécimes que apresentam essa
   combinação de estados.

 O qui-quadrado mede a diferença entre os números observados
   inseridos na tabela e os esperados se os caracteres fossem
   totalmente independentes. É zero se forem iguais, mas é preciso
   admitir alguma margem para a variação ao acaso da amostra.
   Infere-se correlação se essa margem for significativamente
   excedida.

 Os resultados não são confiáveis se os valores esperados forem muito
   baixos: o programa avisa se algum for &lt; 1 ou se mais de 20% forem
   &lt; 5. A correção de Yates é aplicada quando os graus de liberdade =
   1.
</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 está vazia. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>A linha %1 está vazia. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: não é um número. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>A linha %1 contém %2: não é um número. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: &quot;.&quot; é o separador decimal e &quot;,&quot; só pode separar os milhares (como em 1,024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>A linha %1 contém %2: &quot;.&quot; é o separador decimal e &quot;,&quot; só pode separar os milhares (como em 1,024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: escreva uma única &quot;,&quot; ou um único &quot;.&quot; como separador decimal (como em 25,7 ou 25.7) e os milhares sem separador (como em 1024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>A linha %1 contém %2: escreva uma única &quot;,&quot; ou um único &quot;.&quot; como separador decimal (como em 25,7 ou 25.7) e os milhares sem separador (como em 1024). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: este número é grande demais para ser usado. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>A linha %1 contém %2: este número é grande demais para ser usado. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">A célula %2 da linha %1 contém %3: este número tornaria os totais da amostra grandes demais para serem usados. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">A linha %1 contém %2: este número tornaria os totais da amostra grandes demais para serem usados. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: uma amostra comporta no máximo 32767 valores. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>A linha %1 contém %2: uma amostra comporta no máximo 32767 valores. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: é mais longo do que um campo comporta. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>A linha %1 contém %2: é mais longo do que um campo comporta. Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: um número se escreve sem espaços, e este contém um espaço não separável ou fixo (%4). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>A linha %1 contém %2: um número se escreve sem espaços, e este contém um espaço não separável ou fixo (%3). Nada foi inserido.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>A célula %2 da linha %1 contém %3: parece um único número com espaços entre seus grupos de algarismos. Escreva-o sem espaços (como 1024) ou coloque cada valor em uma linha própria. Nada foi inserido.</translation>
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
    <message>
        <source>Right-click for the menu, or press:</source>
        <translation>Clique com o botão direito para ver o menu, ou pressione:</translation>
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
        <translation>Não é possível mostrar gráficos: %1</translation>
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
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Salvar gráfico</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Salvar gráfico...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Salvar gráfico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation>O gráfico não foi salvo em %1: %2.</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>não foi possível desenhar o gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Imagem PNG (*.png);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>it is not a file that a chart can replace</source>
        <translation>não é um arquivo que um gráfico possa substituir</translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation>Linha %1 Col %2</translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation>Tabela de contingência</translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation>Caráter 1 - Linhas</translation>
    </message>
    <message>
        <source>Two states</source>
        <translation>Dois estados</translation>
    </message>
    <message>
        <source>Three states</source>
        <translation>Três estados</translation>
    </message>
    <message>
        <source>Four states</source>
        <translation>Quatro estados</translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation>Caráter 2 - Colunas</translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation>Insira os valores observados:</translation>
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
        <translation>Linha %1 Col %2 deve ter um valor numérico</translation>
    </message>
    <message>
        <source>The numbers in this table are too large or too small to be used: no chi-squared can be calculated.</source>
        <translation>Os números desta tabela são grandes ou pequenos demais para serem usados: não é possível calcular o qui-quadrado.</translation>
    </message>
    <message>
        <source>The table adds up to 0: no chi-squared can be calculated.</source>
        <translation>A tabela soma 0: não é possível calcular o qui-quadrado.</translation>
    </message>
    <message>
        <source>Row %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>A linha %1 soma 0: não é possível calcular o qui-quadrado.</translation>
    </message>
    <message>
        <source>Col %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>A coluna %1 soma 0: não é possível calcular o qui-quadrado.</translation>
    </message>
    <message>
        <source>Row %1, Col %2 has an expected count below 0: no chi-squared can be calculated.</source>
        <translation>A célula da linha %1, coluna %2, tem uma contagem esperada abaixo de 0: não é possível calcular o qui-quadrado.</translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation>Teste de independência de 2 caracteres qualitativos em uma amostra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Graus de liberdade = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Qui-quadrado = </translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation>Os caracteres estão correlacionados; probabilidade de independência menor que p.01</translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation>AVISO - Valores esperados pequenos demais - resultados não confiáveis</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>The characters vary independently</source>
        <translation>Os caracteres variam independentemente</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.05</source>
        <translation>Os caracteres estão correlacionados: probabilidade de independência menor que p.05</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.01</source>
        <translation>Os caracteres estão correlacionados: probabilidade de independência menor que p.01</translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation>Os dois campos devem conter números. Tente novamente.</translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation>Calcular a correlação entre dois caracteres medidos em uma amostra</translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation>Coeficiente de correlação</translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation>X e Y devem ter 4 valores cada</translation>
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
        <translation>&amp;Inserir</translation>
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
        <translation>Dados insuficientes.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal.</source>
        <translation>Não é possível calcular a correlação: todos os valores de X são iguais.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all Y values are equal.</source>
        <translation>Não é possível calcular a correlação: todos os valores de Y são iguais.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal and all Y values are equal.</source>
        <translation>Não é possível calcular a correlação: todos os valores de X são iguais e todos os de Y também.</translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation>Comparar as contagens de fenótipos com uma proporção teórica</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Graus de liberdade = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Qui-quadrado = </translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation>Os números observados não diferem significativamente do previsto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.05</source>
        <translation>Os números observados diferem significativamente do previsto a p.05</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.01</source>
        <translation>Os números observados diferem significativamente do previsto a p.01</translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proporções genéticas</translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation>Quantos fenótipos?</translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation>Insira as proporções previstas:</translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation>Insira os números observados:</translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation>Campo previsto %1</translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation>Campo observado %1</translation>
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
        <translation>O campo previsto %1 deve ter um valor numérico</translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation>O número do campo previsto %1 é grande demais para ser usado. Tente novamente.</translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation>O campo observado %1 deve ter um valor numérico</translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation>O número do campo observado %1 é grande demais para ser usado. Tente novamente.</translation>
    </message>
    <message>
        <source>The predicted ratios add up to a number too large to be used.</source>
        <translation>As proporções previstas somam um número grande demais para ser usado.</translation>
    </message>
    <message>
        <source>The observed counts add up to a number too large to be used.</source>
        <translation>As contagens observadas somam um número grande demais para ser usado.</translation>
    </message>
    <message>
        <source>The predicted ratios must not add up to 0.</source>
        <translation>As proporções previstas não podem somar 0.</translation>
    </message>
    <message>
        <source>The observed counts must not add up to 0.</source>
        <translation>As contagens observadas não podem somar 0.</translation>
    </message>
    <message>
        <source>Predicted box %1 must not be 0: its expected count would be 0.</source>
        <translation>O campo previsto %1 não pode ser 0: sua contagem esperada seria 0.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too large to be used.</source>
        <translation>A contagem esperada do fenótipo %1 é grande demais para ser usada.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too small to be used.</source>
        <translation>A contagem esperada do fenótipo %1 é pequena demais para ser usada.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is below 0: no chi-squared can be calculated.</source>
        <translation>A contagem esperada do fenótipo %1 está abaixo de 0: não é possível calcular o qui-quadrado.</translation>
    </message>
    <message>
        <source>Chi-squared is too large to be computed from these numbers.</source>
        <translation>O qui-quadrado é grande demais para ser calculado com estes números.</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation>Estatísticas de um caráter em uma amostra</translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation>Média e desvio padrão</translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation>É preciso inserir 4 valores</translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation>Insira os valores um de cada vez:</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Inserir</translation>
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
        <translation>Dados insuficientes.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation>Co&amp;piar relatório</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar relatório</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Estatística</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erro padrão</translation>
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
        <translation>Assimetria</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtose</translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation>W de Shapiro-Wilk</translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation>n, amostra 1</translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation>n, amostra 2</translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation>Média, amostra 1</translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation>Média, amostra 2</translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation>Desvio padrão, amostra 1</translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation>Desvio padrão, amostra 2</translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation>Diferença de médias</translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation>t (variância combinada)</translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation>Graus de liberdade (variância combinada)</translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation>t (Welch)</translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation>Graus de liberdade (Welch)</translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation>Diferença de médias (intervalo de Welch)</translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation>g de Hedges</translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation>Razão de variâncias (F)</translation>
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
        <translation>r ao quadrado</translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation>rho de Spearman</translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation>Qui-quadrado</translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation>Qui-quadrado sem correção de Yates</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Graus de liberdade</translation>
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
        <translation>Razão de chances</translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation>Menor contagem esperada</translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation>Teste exato</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation>Teste exato de Fisher</translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation>Intervalo t com n − 1 graus de liberdade</translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation>Teste z normal do coeficiente dividido por seu erro padrão, bilateral</translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation>t de Student, variância combinada, bilateral</translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation>t de Welch, graus de liberdade de Welch–Satterthwaite, bilateral</translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation>Intervalo a partir da distribuição t não central do t combinado, com a correção de Hedges para amostras pequenas</translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation>Teste F das variâncias, bilateral</translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation>Intervalo pela transformação z de Fisher; p a partir de t = r √(df / (1 − r²)), bilateral</translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation>Qui-quadrado com correção de Yates</translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation>Qui-quadrado, sem correção</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation>Intervalo de Woolf</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation>Intervalo de Woolf, com 0.5 somado a cada célula porque uma célula é 0</translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation>%1; erro padrão de p %2</translation>
    </message>
    <message>
        <source>no spread</source>
        <translation>sem dispersão</translation>
    </message>
    <message>
        <source>negative count</source>
        <translation>contagem negativa</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation>Média %1 ± %2 (DP), amplitude %3–%4, n = %5; IC de 95 % %6–%7</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation>Média %1 ± %2 (DP), amplitude de %3 a %4, n = %5; IC de 95 % de %6 a %7</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation>t(%1) = %2, p %3; diferença %4 (IC de 95 % de %5 a %6); g de Hedges = %7 (IC de 95 % de %8 a %9)</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation>t(%1) = %2, p %3; diferença %4 (IC de 95 % de %5 a %6)</translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation>Diferença de médias %1; t não está definido: em cada amostra, os valores são todos iguais</translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation>r = %1 (IC de 95 % de %2 a %3), t(%4) = %5, p %6; n = %7 pares</translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation>r = %1, n = %2 pares: todos os pares estão sobre uma mesma reta</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation>χ²(%1) = %2, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation>χ²(%1) = %2 com correção de Yates, p %3; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation>χ²(%1) = %2, p %3; n = %4; V de Cramér = %5</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation>χ²(%1) = %2 com correção de Yates, p %3; n = %4; φ = %5</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Mostrar relatório</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test, two-sided</source>
        <translation>Teste exato de Fisher, bilateral</translation>
    </message>
    <message>
        <source>Freeman–Halton extension of Fisher&apos;s exact test, two-sided</source>
        <translation>Extensão de Freeman–Halton do teste exato de Fisher, bilateral</translation>
    </message>
    <message>
        <source>Exact binomial test against the predicted ratio, two-sided</source>
        <translation>Teste binomial exato contra a proporção prevista, bilateral</translation>
    </message>
    <message>
        <source>Exact multinomial test against the predicted ratio, two-sided</source>
        <translation>Teste multinomial exato contra a proporção prevista, bilateral</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 tables</source>
        <translation>Monte Carlo, 1 000 000 tabelas</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 samples</source>
        <translation>Monte Carlo, 1 000 000 amostras</translation>
    </message>
    <message>
        <source>Exact permutation distribution, conditional on ties, two-sided</source>
        <translation>Distribuição de permutação exata, condicionada aos empates, bilateral</translation>
    </message>
    <message>
        <source>Normal approximation with continuity and tie corrections, two-sided</source>
        <translation>Aproximação normal com correções de continuidade e de empates, bilateral</translation>
    </message>
    <message>
        <source>Exact, from every order of the ranks, two-sided</source>
        <translation>Exata, a partir de todas as ordenações dos postos, bilateral</translation>
    </message>
    <message>
        <source>t approximation with n − 2 degrees of freedom, two-sided</source>
        <translation>Aproximação t com n − 2 graus de liberdade, bilateral</translation>
    </message>
    <message>
        <source>Royston&apos;s algorithm (AS R94)</source>
        <translation>Algoritmo de Royston (AS R94)</translation>
    </message>
    <message>
        <source>too few values</source>
        <translation>valores insuficientes</translation>
    </message>
    <message>
        <source>not applicable above 5,000 values</source>
        <translation>não aplicável acima de 5000 valores</translation>
    </message>
    <message>
        <source>counts not whole</source>
        <translation>contagens não inteiras</translation>
    </message>
    <message>
        <source>ratio term 0 or below</source>
        <translation>termo da proporção 0 ou menor</translation>
    </message>
    <message>
        <source>total too large</source>
        <translation>total grande demais</translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation>Correlação entre dois caracteres medidos em uma amostra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Graus de liberdade = </translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation>Coeficiente de correlação = </translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation>A correlação não difere significativamente de zero</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation>Número de pares</translation>
    </message>
    <message>
        <source>Correlation differs signifcantly from zero at p.05</source>
        <translation>A correlação difere significativamente de zero a p.05</translation>
    </message>
    <message>
        <source>Correlation differs significantly from zero at p.01</source>
        <translation>A correlação difere significativamente de zero a p.01</translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation>Estatísticas de um caráter medido em uma amostra</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation>Graus de liberdade = </translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation>Média =</translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation>Desvio padrão =</translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation>Erro padrão da média = </translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation>Intervalo de confiança de 95 % da média = </translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation>Intervalo de confiança de 99 % da média =</translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation>Assimetria = </translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation>não difere significativamente da normal</translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation>Curtose = </translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>difere significativamente da normal a p.05</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.01</source>
        <translation>difere significativamente da normal a p.01</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>not defined when all values are equal</source>
        <translation>não definida quando todos os valores são iguais</translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation>Médias de um caráter medido em duas amostras</translation>
    </message>
    <message>
        <source>t Test</source>
        <translation>Teste t</translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation>As amostras 1 e 2 devem ter pelo menos 4 valores</translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation>Insira os valores da amostra 1</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Inserir</translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation>&amp;Calcular os valores da amostra 1</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation>Insira os valores da amostra %1</translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation>Calcular os valores da amostra %1</translation>
    </message>
    <message>
        <source>Insufficient data. More than 3 values required.</source>
        <translation>Dados insuficientes. São necessários mais de 3 valores.</translation>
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
<context>
    <name>frmtTestResults</name>
    <message>
        <source>Compare means of a character measured in two samples</source>
        <translation>Comparar as médias de um caráter medido em duas amostras</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation>Graus de liberdade =  </translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation>Média da primeira amostra = </translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation>Média da segunda amostra = </translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation>Diferença entre as médias amostrais = </translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation>Erro padrão da diferença entre médias = </translation>
    </message>
    <message>
        <source>t = </source>
        <translation>t = </translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation>Não há diferença significativa entre as médias amostrais</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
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
        <translation>As médias amostrais diferem significativamente a p.05</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.01</source>
        <translation>As médias amostrais diferem significativamente a p.01</translation>
    </message>
    <message>
        <source>t is not defined: all values within each sample are equal</source>
        <translation>t não está definido: em cada amostra, os valores são todos iguais</translation>
    </message>
    <message>
        <source>t cannot be computed: the spread is too small</source>
        <translation>não é possível calcular t: a dispersão é pequena demais</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
</context>
</TS>
