<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>值的个数</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>样本</translation>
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
        <translation>表型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation>单元格（行，列）</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation>正态曲线</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>均值</translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation>95% 置信区间</translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation>样本 1</translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation>样本 2</translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation>均值与 95% 置信区间</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>数对</translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation>最小二乘直线</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>观测值</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>期望值</translation>
    </message>
    <message>
        <source>Expected, below 5</source>
        <translation>期望值小于 5</translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation>均值与标准差：均值 = %1</translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation>t 检验：t = %1</translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation>相关系数：r = %1</translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation>遗传比例：卡方 = %1</translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation>列联表：卡方 = %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>无定义</translation>
    </message>
</context>
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>撤回上一个值(&amp;B)</translation>
    </message>
    <message>
        <source>%1 pastes numbers copied from a spreadsheet or a table.</source>
        <translation>按 %1 可粘贴从电子表格或表格中复制的数字。</translation>
    </message>
    <message>
        <source>%1 in the empty box takes back the last value entered.</source>
        <translation>在空框中按 %1 可撤回上一个输入的值。</translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation>尚未输入任何数对</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>已输入 %n 对</numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation>尚未输入任何值</translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>已输入 %n 个值</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation>只能输入数字。请重试。</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>数据不足。</translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation>此数字过大，无法使用。请重试。</translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation type="vanished">此数字会使样本的总和过大而无法使用。请重试。</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>无法再输入数值：一个样本最多容纳 32767 个值。</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>&quot;.&quot; 是小数点，&quot;,&quot; 只能用于千位分隔（如 1,024）。请重试。</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>一个框最多容纳 %1 个字符，而此文本更长。其中任何内容均未输入。</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>请只用一个 &quot;,&quot; 或一个 &quot;.&quot; 作为小数点（如 25,7 或 25.7），千位不加分隔符（如 1024）。请重试。</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1；已跳过：%2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1；1 个 Y 值在等待其 X 值</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1；1 个 X 值在等待其 Y 值</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1；一列 %2 个 Y 值在等待其 X 值</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1；一列 %2 个 X 值在等待其 Y 值</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>作为标签跳过：第一行以及每行的第一个单元格</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>作为标签跳过：第一行</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>作为标签跳过：每行的第一个单元格</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>数字中不能有空格，而此数字含有不换行空格或固定宽度空格（%1）。请重试。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation>总论帮助菜单</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>总论帮助</translation>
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
        <translation> 分类学研究的是野外某一分类单元在理论上无限的总体，但通常只能依靠标本馆中保存
   的一个小样本。由于采集过程中存在偶然因素，样本不可避免地会有变异，解释时必
   须考虑到这一点。

 统计学研究样本与其所来自的假设总体之间的关系，并用从该总体中随机抽得这样一个
   样本的概率来表示。概率低意味着样本与预期有显著差异。

 按惯例，以 p.05（即抽得偏离更大的样本的机会小于 5%）作为接受与拒绝的分界线；
   在此水平上，样本不能提供假设成立的可靠证据，因而推断该假设不成立。在 p.01
   （偏离更大的样本的机会小于 1%）水平上推断更为可靠，若达到此水平，程序会予
   以报告。这些概率取自程序内置的表格。</translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation>均值与标准差帮助</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>均值与标准差</translation>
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
        <translation> 一个可变的数值性状可以用其均值和标准差在数学上加以描述。后者是离散程度的量
   度；它是一个较为抽象的概念，但约 95% 的观测值会落在均值两侧各 2 个标准差
   的范围内。

 自由度是另一个抽象概念。它表示进入计算的独立观测值的个数，此处为实际
   个数减 1。

 受偶然性影响，由少量标本馆标本构成的样本只能给出均值的估计值。其可靠程度可
   以由置信区间来判断，即估计值两侧的一个范围，它以给定的概率包含总体均值。

 计算假定至少进行了 4 次测量，标本是随机选取的，并且其离散分布符合正态（钟
   形）曲线。后者通过计算偏度和峰度（平坦/尖峭）来检验，并报告与正态分布的显
   著偏离。

 若要比较两个样本的均值，另请参阅 t 检验。</translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation>t 检验帮助菜单</translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation>t 检验帮助</translation>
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
        <translation> 两个样本之间的差异能否完全归因于偶然？

 程序计算一个量 t，用以判断：如果两个样本都是从同一总体中随机
   抽取的，观测到的样本均值之差是否是一个可能出现的结果。

 若计算出的 t 值对应的概率很低，则意味着这些样本代表不同
   的总体。
</translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation>相关系数帮助菜单</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>相关系数</translation>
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
        <translation> 两个数值性状之间的关系用它们的相关系数来度量。相关系数从 1（完全
   相关）经 0（完全独立）变化到 -1（负相关，即一个性状的较大值对
   应另一个性状的较小值）。

 计算出的系数有可能只是从不相关总体中抽取的样本的偶然变异。程序会
   检验这种可能性，并报告与零相关的显著偏离。
</translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation>遗传比例帮助菜单</translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation>遗传比例</translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation> 卡方用于将预期的遗传比例（例如 4 种表型按 9:3:3:1 分离）与
   观测到的表型频数进行比较。

 如果偏差在偶然性所能解释的范围之内，则接受预期。
   自由度 = 1 时采用耶茨校正。
</translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation>列联表帮助菜单</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>列联表</translation>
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
        <translation> 两个多态性状之间的相关用列联表来评估。列联表（通常为 2x2）以一个性状
   的各状态为行，另一个性状的各状态为列。每个单元格中是呈现该状态组合
   的标本数。

 卡方度量的是表中输入的观测数与两性状完全独立时的期望频数之间的差异。
   两者相同时卡方为零，但必须为样本的偶然变异留出一定的容许范围。若显
   著超出这一容许范围，则推断存在相关。

 期望值很低时结果不可靠：若有任何期望值 &lt; 1，或超过 20% 的期望值
   &lt; 5，程序会发出警告。自由度 = 1 时采用耶茨校正。
</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为空。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>第 %1 行为空。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：这不是数字。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>第 %1 行为 %2：这不是数字。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：&quot;.&quot; 是小数点，&quot;,&quot; 只能用于千位分隔（如 1,024）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>第 %1 行为 %2：&quot;.&quot; 是小数点，&quot;,&quot; 只能用于千位分隔（如 1,024）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：请只用一个 &quot;,&quot; 或一个 &quot;.&quot; 作为小数点（如 25,7 或 25.7），千位不加分隔符（如 1024）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>第 %1 行为 %2：请只用一个 &quot;,&quot; 或一个 &quot;.&quot; 作为小数点（如 25,7 或 25.7），千位不加分隔符（如 1024）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：此数字过大，无法使用。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>第 %1 行为 %2：此数字过大，无法使用。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">第 %1 行第 %2 个单元格为 %3：此数字会使样本的总和过大而无法使用。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">第 %1 行为 %2：此数字会使样本的总和过大而无法使用。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：一个样本最多容纳 32767 个值。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>第 %1 行为 %2：一个样本最多容纳 32767 个值。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：长度超出一个框的容量。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>第 %1 行为 %2：长度超出一个框的容量。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：数字中不能有空格，而此数字含有不换行空格或固定宽度空格（%4）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>第 %1 行为 %2：数字中不能有空格，而此数字含有不换行空格或固定宽度空格（%3）。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>第 %1 行第 %2 个单元格为 %3：这看起来是一个在数字分组之间加了空格的数。请不加空格书写（如 1024），或将每个值各放一行。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>第 %1 行为 %2：这看起来是一个在数字分组之间加了空格的数。请不加空格书写（如 1024），或将每个值各放一行。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation>第 %1 行有 1 个单元格，而每行必须有 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation>第 %1 行有 %2 个单元格，而每行必须有 %3 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation>此文本含有超过 %1 个值，而一个样本最多容纳 %1 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation>此处只能粘贴一行或一列数字。未输入任何内容。</translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation>此处只能粘贴一行、一列或两列（样本 1 和 2）数字。未输入任何内容。</translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation>只有在样本 1 尚无任何值时，两列才会分别填入样本 1 和 2。请改为向样本 1 粘贴一列。未输入任何内容。</translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation>第一列有 %1 个值，而样本 1 至少需要 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>此文本含有超过 %2 个数字，观测框 %1 至 4 容纳不下。未输入任何内容。</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>此文本含有超过 %2 个数字，预期框 %1 至 4 容纳不下。未输入任何内容。</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>观测框 %1 只能容纳 1 个数字，而此文本含有 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>预期框 %1 只能容纳 1 个数字，而此文本含有 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>观测框 %1 至 4 可容纳 %2 个数字，而此文本含有 %3 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>预期框 %1 至 4 可容纳 %2 个数字，而此文本含有 %3 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 行，而此文本有超过 %1 行。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 行，而此文本只有 1 行。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 行，而此文本有 %1 行。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 列，而第 %1 行有超过 %2 个单元格。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 列，而第 %1 行只有 1 个单元格。未输入任何内容。</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>网格可容纳 2 至 4 列，而第 %1 行有 %2 个单元格。未输入任何内容。</translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>等待 Y 值的 X 列有 %1 个值，而此列有 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>等待 X 值的 Y 列有 %1 个值，而此列有 %2 个。未输入任何内容。</translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation>当某个框中仍有尚未输入的文本时，粘贴多个值不会输入任何内容：请先输入或清除该文本，然后再粘贴。</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Right-click for the menu, or press:</source>
        <translation>右键单击打开菜单，或按：</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>ShowChart</name>
    <message>
        <source>Show chart</source>
        <translation>显示图表</translation>
    </message>
    <message>
        <source>Charts cannot be shown: %1</source>
        <translation>无法显示图表：%1</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>保存图表</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>保存图表(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>复制图表</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>保存图表...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation>图表未能保存到 %1：%2。</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>无法绘制图表</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>PNG 图像 (*.png);;PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>it is not a file that a chart can replace</source>
        <translation>这不是图表可以替换的文件</translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation>列联表</translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation>性状 1（行）</translation>
    </message>
    <message>
        <source>Two states</source>
        <translation>两种状态</translation>
    </message>
    <message>
        <source>Three states</source>
        <translation>三种状态</translation>
    </message>
    <message>
        <source>Four states</source>
        <translation>四种状态</translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation>性状 2（列）</translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation>输入观测值：</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Row %1 Col %2 must have a numeric value</source>
        <translation>第 %1 行第 %2 列必须是数值</translation>
    </message>
    <message>
        <source>The numbers in this table are too large or too small to be used: no chi-squared can be calculated.</source>
        <translation>此表中的数字过大或过小，无法使用：无法计算卡方。</translation>
    </message>
    <message>
        <source>The table adds up to 0: no chi-squared can be calculated.</source>
        <translation>该表的总和为 0：无法计算卡方。</translation>
    </message>
    <message>
        <source>Row %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>第 %1 行的总和为 0：无法计算卡方。</translation>
    </message>
    <message>
        <source>Col %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>第 %1 列的总和为 0：无法计算卡方。</translation>
    </message>
    <message>
        <source>Row %1, Col %2 has an expected count below 0: no chi-squared can be calculated.</source>
        <translation>第 %1 行第 %2 列的期望频数小于 0：无法计算卡方。</translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation>一个样本中 2 个定性性状的独立性检验</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>自由度 = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>卡方 = </translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation>性状相关；独立的概率小于 p.01</translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation>警告：期望值过小，结果不可靠</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>The characters vary independently</source>
        <translation>性状相互独立地变化</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.05</source>
        <translation>性状相关：独立的概率小于 p.05</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.01</source>
        <translation>性状相关：独立的概率小于 p.01</translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation>两个框都必须包含数字。请重试。</translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation>计算一个样本中两个所测性状的相关</translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation>相关系数</translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation>X 和 Y 各至少需要 4 个值</translation>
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
        <translation>输入(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>数据不足。</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal.</source>
        <translation>无法计算相关：所有 X 值都相等。</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all Y values are equal.</source>
        <translation>无法计算相关：所有 Y 值都相等。</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal and all Y values are equal.</source>
        <translation>无法计算相关：所有 X 值相等，所有 Y 值也相等。</translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation>将表型计数与理论比例进行比较</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>自由度 = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>卡方 = </translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation>观测数与预期无显著差异</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.05</source>
        <translation>观测数在 p.05 水平上与预期有显著差异</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.01</source>
        <translation>观测数在 p.01 水平上与预期有显著差异</translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation>遗传比例</translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation>有几种表型？</translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation>输入预期比例：</translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation>输入观测数：</translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation>预期框 %1</translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation>观测框 %1</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Predicted box %1 must have a numeric value</source>
        <translation>预期框 %1 必须是数值</translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation>预期框 %1 中的数字过大，无法使用。请重试。</translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation>观测框 %1 必须是数值</translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation>观测框 %1 中的数字过大，无法使用。请重试。</translation>
    </message>
    <message>
        <source>The predicted ratios add up to a number too large to be used.</source>
        <translation>预期比例的总和过大，无法使用。</translation>
    </message>
    <message>
        <source>The observed counts add up to a number too large to be used.</source>
        <translation>观测计数的总和过大，无法使用。</translation>
    </message>
    <message>
        <source>The predicted ratios must not add up to 0.</source>
        <translation>预期比例的总和不能为 0。</translation>
    </message>
    <message>
        <source>The observed counts must not add up to 0.</source>
        <translation>观测计数的总和不能为 0。</translation>
    </message>
    <message>
        <source>Predicted box %1 must not be 0: its expected count would be 0.</source>
        <translation>预期框 %1 不能为 0：否则其期望频数将为 0。</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too large to be used.</source>
        <translation>表型 %1 的期望频数过大，无法使用。</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too small to be used.</source>
        <translation>表型 %1 的期望频数过小，无法使用。</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is below 0: no chi-squared can be calculated.</source>
        <translation>表型 %1 的期望频数小于 0：无法计算卡方。</translation>
    </message>
    <message>
        <source>Chi-squared is too large to be computed from these numbers.</source>
        <translation>卡方过大，无法由这些数字计算。</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation>单样本单性状统计</translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation>均值与标准差</translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation>至少需要输入 4 个值</translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation>请逐个输入数值：</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>输入(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>计算(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>数据不足。</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation>复制报告(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>统计量</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>95 % CI lower</source>
        <translation>95 % 置信区间下限</translation>
    </message>
    <message>
        <source>95 % CI upper</source>
        <translation>95 % 置信区间上限</translation>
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
        <translation>均值</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>标准误</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>偏度</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>峰度</translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation>Shapiro-Wilk W</translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation>n，样本 1</translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation>n，样本 2</translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation>均值，样本 1</translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation>均值，样本 2</translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation>标准差，样本 1</translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation>标准差，样本 2</translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation>均值之差</translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation>t（合并方差）</translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation>自由度（合并方差）</translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation>t（Welch）</translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation>自由度（Welch）</translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation>均值之差（Welch 区间）</translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation>Hedges g</translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation>方差比（F）</translation>
    </message>
    <message>
        <source>Mann-Whitney U</source>
        <translation>Mann-Whitney U</translation>
    </message>
    <message>
        <source>n (pairs)</source>
        <translation>n（对）</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>r squared</source>
        <translation>r 的平方</translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation>Spearman rho</translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation>卡方</translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation>卡方（未作耶茨校正）</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>Cramér&apos;s V</source>
        <translation>Cramér V</translation>
    </message>
    <message>
        <source>Phi</source>
        <translation>Phi 系数</translation>
    </message>
    <message>
        <source>Odds ratio</source>
        <translation>比值比</translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation>最小期望频数</translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation>精确检验</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation>Fisher 精确检验</translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation>自由度为 n − 1 的 t 区间</translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation>系数除以其标准误的正态 z 检验，双侧</translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation>Student t，合并方差，双侧</translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation>Welch t，Welch–Satterthwaite 自由度，双侧</translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation>由合并 t 的非中心 t 分布求得的区间，含 Hedges 小样本校正</translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation>方差的 F 检验，双侧</translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation>区间由 Fisher z 求得；p 由 t = r √(df / (1 − r²)) 求得，双侧</translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation>卡方（耶茨校正）</translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation>卡方，未校正</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation>Woolf 区间</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation>Woolf 区间，因有单元格为 0，每个单元格加 0.5</translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation>%1；p 的标准误 %2</translation>
    </message>
    <message>
        <source>no spread</source>
        <translation>无变异</translation>
    </message>
    <message>
        <source>negative count</source>
        <translation>负计数</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation>均值 %1 ± %2（标准差），范围 %3–%4，n = %5；95 % 置信区间 %6–%7</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation>均值 %1 ± %2（标准差），范围 %3 至 %4，n = %5；95 % 置信区间 %6 至 %7</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation>t(%1) = %2，p %3；差值 %4（95 % 置信区间 %5 至 %6）；Hedges g = %7（95 % 置信区间 %8 至 %9）</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation>t(%1) = %2，p %3；差值 %4（95 % 置信区间 %5 至 %6）</translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation>均值之差 %1；t 无定义：每个样本内的值全部相等</translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation>r = %1（95 % 置信区间 %2 至 %3），t(%4) = %5，p %6；n = %7 对</translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation>r = %1，n = %2 对：所有数对都在同一条直线上</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation>χ²(%1) = %2，p %3；n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation>χ²(%1) = %2（耶茨校正），p %3；n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation>χ²(%1) = %2，p %3；n = %4；Cramér V = %5</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation>χ²(%1) = %2（耶茨校正），p %3；n = %4；φ = %5</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>显示报告</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test, two-sided</source>
        <translation>Fisher 精确检验，双侧</translation>
    </message>
    <message>
        <source>Freeman–Halton extension of Fisher&apos;s exact test, two-sided</source>
        <translation>Fisher 精确检验的 Freeman–Halton 扩展，双侧</translation>
    </message>
    <message>
        <source>Exact binomial test against the predicted ratio, two-sided</source>
        <translation>针对预期比例的精确二项检验，双侧</translation>
    </message>
    <message>
        <source>Exact multinomial test against the predicted ratio, two-sided</source>
        <translation>针对预期比例的精确多项检验，双侧</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 tables</source>
        <translation>蒙特卡罗，1,000,000 个表</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 samples</source>
        <translation>蒙特卡罗，1,000,000 个样本</translation>
    </message>
    <message>
        <source>Exact permutation distribution, conditional on ties, two-sided</source>
        <translation>以结为条件的精确置换分布，双侧</translation>
    </message>
    <message>
        <source>Normal approximation with continuity and tie corrections, two-sided</source>
        <translation>含连续性校正和结校正的正态近似，双侧</translation>
    </message>
    <message>
        <source>Exact, from every order of the ranks, two-sided</source>
        <translation>精确，由秩的全部排列求得，双侧</translation>
    </message>
    <message>
        <source>t approximation with n − 2 degrees of freedom, two-sided</source>
        <translation>自由度为 n − 2 的 t 近似，双侧</translation>
    </message>
    <message>
        <source>Royston&apos;s algorithm (AS R94)</source>
        <translation>Royston 算法（AS R94）</translation>
    </message>
    <message>
        <source>too few values</source>
        <translation>值太少</translation>
    </message>
    <message>
        <source>not applicable above 5,000 values</source>
        <translation>超过 5,000 个值时不适用</translation>
    </message>
    <message>
        <source>counts not whole</source>
        <translation>计数不是整数</translation>
    </message>
    <message>
        <source>ratio term 0 or below</source>
        <translation>比例项为 0 或负数</translation>
    </message>
    <message>
        <source>total too large</source>
        <translation>总和过大</translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation>一个样本中两个所测性状的相关</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>自由度 = </translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation>相关系数 = </translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation>相关系数与零无显著差异</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation>数对的个数</translation>
    </message>
    <message>
        <source>Correlation differs signifcantly from zero at p.05</source>
        <translation>相关系数在 p.05 水平上与零有显著差异</translation>
    </message>
    <message>
        <source>Correlation differs significantly from zero at p.01</source>
        <translation>相关系数在 p.01 水平上与零有显著差异</translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation>单样本中所测性状的统计</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation>自由度 = </translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation>均值 =</translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation>标准差 =</translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation>均值的标准误 = </translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation>均值的 95 % 置信区间 = </translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation>均值的 99 % 置信区间 =</translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation>偏度 = </translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation>与正态分布无显著差异</translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation>峰度 = </translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>在 p.05 水平上与正态分布有显著差异</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.01</source>
        <translation>在 p.01 水平上与正态分布有显著差异</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <source>not defined when all values are equal</source>
        <translation>所有值都相等时无定义</translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation>两个样本中所测性状的均值</translation>
    </message>
    <message>
        <source>t Test</source>
        <translation>t 检验</translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation>样本 1 和样本 2 各至少需要 4 个值</translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation>输入样本 1 的值</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>输入(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation>计算样本 1 的值(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>取消(&amp;A)</translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation>输入样本 %1 的值</translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation>计算样本 %1 的值</translation>
    </message>
    <message>
        <source>Insufficient data. More than 3 values required.</source>
        <translation>数据不足。需要多于 3 个值。</translation>
    </message>
</context>
<context>
    <name>frmSwitchboard</name>
    <message>
        <source>Pellacor, Version 3, Orvandel, Dunmarrow</source>
        <translation>Pellacor，第 3 版，Orvandel，Dunmarrow</translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation>简易统计</translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation>小样本快速检验</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>均值与标准差</translation>
    </message>
    <message>
        <source>t test</source>
        <translation>t 检验</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>相关系数</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>列联表</translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation>遗传比例</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>总论(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation>均值与标准差(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation>t 检验(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation>相关系数(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation>列联表(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation>遗传比例(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>frmtTestResults</name>
    <message>
        <source>Compare means of a character measured in two samples</source>
        <translation>比较两个样本中所测性状的均值</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation>自由度 =  </translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation>第一个样本的均值 = </translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation>第二个样本的均值 = </translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation>样本均值之差 = </translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation>均值之差的标准误 = </translation>
    </message>
    <message>
        <source>t = </source>
        <translation>t = </translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation>样本均值之间无显著差异</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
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
        <translation>样本均值在 p.05 水平上有显著差异</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.01</source>
        <translation>样本均值在 p.01 水平上有显著差异</translation>
    </message>
    <message>
        <source>t is not defined: all values within each sample are equal</source>
        <translation>t 无定义：每个样本内的所有值都相等</translation>
    </message>
    <message>
        <source>t cannot be computed: the spread is too small</source>
        <translation>无法计算 t：离散程度过小</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>无定义</translation>
    </message>
</context>
</TS>
