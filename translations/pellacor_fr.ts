<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>&amp;Retirer la dernière valeur</translation>
    </message>
</context>
<context>
    <name>EntryCount</name>
    <message>
        <source>No pairs entered</source>
        <translation>Aucune paire saisie</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs entered</source>
        <translation>
            <numerusform>%n paire saisie</numerusform>
            <numerusform>%n paires saisies</numerusform>
        </translation>
    </message>
    <message>
        <source>No values entered</source>
        <translation>Aucune valeur saisie</translation>
    </message>
    <message numerus="yes">
        <source>%n values entered</source>
        <translation>
            <numerusform>%n valeur saisie</numerusform>
            <numerusform>%n valeurs saisies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>Only numbers can be entered. Try again.</source>
        <translation>Seuls des nombres peuvent être saisis. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Données insuffisantes.</translation>
    </message>
    <message>
        <source>This number is too large to be used. Try again.</source>
        <translation>Ce nombre est trop grand pour être utilisé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>This number would make the sample&apos;s totals too large to be used. Try again.</source>
        <translation>Ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>Impossible de saisir d&apos;autres valeurs : un échantillon en compte au plus 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>« . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Veuillez réessayer.</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>Une case contient au plus %1 caractères, et ce texte est plus long. Rien n&apos;en a été saisi.</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>Écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1 ; ignoré : %2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1 ; 1 valeur de Y attend sa valeur de X</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1 ; 1 valeur de X attend sa valeur de Y</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1 ; une colonne de %2 valeurs de Y attend ses valeurs de X</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1 ; une colonne de %2 valeurs de X attend ses valeurs de Y</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>Ignorées comme étiquettes : la première ligne et la première cellule de chaque ligne</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>Ignorée comme étiquette : la première ligne</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>Ignorée comme étiquette : la première cellule de chaque ligne</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>Un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%1). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>PasteTexts</name>
    <message>
        <source>Line %1, cell %2 is empty. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, est vide. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 is empty. Nothing was entered.</source>
        <translation>La ligne %1 est vide. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is not a number. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : ce n&apos;est pas un nombre. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : ce n&apos;est pas un nombre. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : « . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : « . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : ce nombre est trop grand pour être utilisé. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : ce nombre est trop grand pour être utilisé. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : un échantillon compte au plus 32767 valeurs. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : un échantillon compte au plus 32767 valeurs. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : c&apos;est plus long que ce qu&apos;une case peut contenir. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : c&apos;est plus long que ce qu&apos;une case peut contenir. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%4). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%3). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : on dirait un seul nombre avec des espaces entre ses groupes de chiffres. Écrivez-le sans espaces (comme 1024), ou mettez chaque valeur sur une ligne à part. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : on dirait un seul nombre avec des espaces entre ses groupes de chiffres. Écrivez-le sans espaces (comme 1024), ou mettez chaque valeur sur une ligne à part. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds 1 cell where each line must hold %2. Nothing was entered.</source>
        <translation>La ligne %1 compte 1 cellule alors que chaque ligne doit en compter %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2 cells where each line must hold %3. Nothing was entered.</source>
        <translation>La ligne %1 compte %2 cellules alors que chaque ligne doit en compter %3. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>This text holds more than %1 values, and a sample holds at most %1. Nothing was entered.</source>
        <translation>Ce texte compte plus de %1 valeurs, et un échantillon en compte au plus %1. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Only one row or one column of numbers can be pasted here. Nothing was entered.</source>
        <translation>Seule une ligne ou une colonne de nombres peut être collée ici. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Only one row, one column, or two columns (samples 1 and 2) of numbers can be pasted here. Nothing was entered.</source>
        <translation>Seule une ligne, une colonne ou deux colonnes (échantillons 1 et 2) de nombres peuvent être collées ici. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Two columns fill samples 1 and 2 only while sample 1 holds no values. Paste one column into sample 1 instead. Nothing was entered.</source>
        <translation>Deux colonnes remplissent les échantillons 1 et 2 seulement tant que l&apos;échantillon 1 ne contient aucune valeur. Collez plutôt une colonne dans l&apos;échantillon 1. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The first column holds %1 values, and sample 1 must have at least %2. Nothing was entered.</source>
        <translation>La première colonne compte %1 valeurs, et l&apos;échantillon 1 doit en compter au moins %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Les cases observées %1 à 4 ne peuvent pas contenir ce texte, qui compte plus de %2 nombres. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Les cases prévues %1 à 4 ne peuvent pas contenir ce texte, qui compte plus de %2 nombres. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La case observée %1 contient 1 nombre, et ce texte en contient %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La case prévue %1 contient 1 nombre, et ce texte en contient %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Les cases observées %1 à 4 contiennent %2 nombres, et ce texte en contient %3. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Les cases prévues %1 à 4 contiennent %2 nombres, et ce texte en contient %3. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds more than %1 lines. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 lignes, et ce texte compte plus de %1 lignes. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds 1 line. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 lignes, et ce texte compte 1 ligne. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 rows, and this text holds %1 lines. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 lignes, et ce texte compte %1 lignes. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds more than %2 cells. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 colonnes, et la ligne %1 compte plus de %2 cellules. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds 1 cell. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 colonnes, et la ligne %1 compte 1 cellule. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The grid takes 2 to 4 columns, and line %1 holds %2 cells. Nothing was entered.</source>
        <translation>La grille prend de 2 à 4 colonnes, et la ligne %1 compte %2 cellules. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The column of X waiting for its Y values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>La colonne de X qui attend ses valeurs de Y compte %1 valeurs, et cette colonne en compte %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>The column of Y waiting for its X values holds %1 values, and this column holds %2. Nothing was entered.</source>
        <translation>La colonne de Y qui attend ses valeurs de X compte %1 valeurs, et cette colonne en compte %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>A paste of several values enters nothing while a box holds text not yet entered: enter that text or clear it, then paste again.</source>
        <translation>Coller plusieurs valeurs ne saisit rien tant qu&apos;une case contient un texte non encore saisi : saisissez ce texte ou effacez-le, puis collez à nouveau.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>Copy results</source>
        <translation>Copier les résultats</translation>
    </message>
</context>
<context>
    <name>frmSwitchboard</name>
    <message>
        <source>Pellacor, Version 3, Orvandel, Dunmarrow</source>
        <translation>Pellacor, version 3, Orvandel, Dunmarrow</translation>
    </message>
    <message>
        <source>Simple Statistics</source>
        <translation>Statistiques simples</translation>
    </message>
    <message>
        <source>Quick Tests for Small Samples</source>
        <translation>Tests rapides pour petits échantillons</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Moyenne et écart type</translation>
    </message>
    <message>
        <source>t test</source>
        <translation>Test t</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coefficient de corrélation</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tableau de contingence</translation>
    </message>
    <message>
        <source>Genetic ratios</source>
        <translation>Proportions génétiques</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Généralités</translation>
    </message>
    <message>
        <source>&amp;Mean and Standard deviation</source>
        <translation>&amp;Moyenne et écart type</translation>
    </message>
    <message>
        <source>&amp;t test</source>
        <translation>Test &amp;t</translation>
    </message>
    <message>
        <source>&amp;Correlation coefficient</source>
        <translation>&amp;Coefficient de corrélation</translation>
    </message>
    <message>
        <source>C&amp;ontingency table</source>
        <translation>Tableau de c&amp;ontingence</translation>
    </message>
    <message>
        <source>&amp;Genetic ratios</source>
        <translation>&amp;Proportions génétiques</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
