<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>撤回上一个值(&amp;B)</translation>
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
        <translation>此数字会使样本的总和过大而无法使用。请重试。</translation>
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
        <translation>第 %1 行第 %2 个单元格为 %3：此数字会使样本的总和过大而无法使用。未输入任何内容。</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>第 %1 行为 %2：此数字会使样本的总和过大而无法使用。未输入任何内容。</translation>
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
        <translation>观测框 %1 至 4 容纳不下此文本，它含有超过 %2 个数字。未输入任何内容。</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>预期框 %1 至 4 容纳不下此文本，它含有超过 %2 个数字。未输入任何内容。</translation>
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
        <translation>遗传比例(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
</TS>
