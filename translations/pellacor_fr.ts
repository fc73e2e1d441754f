<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Chart</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Number of values</source>
        <translation>Nombre de valeurs</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Échantillon</translation>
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
        <translation>Phénotype</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Effectif</translation>
    </message>
    <message>
        <source>Cell (row, column)</source>
        <translation>Cellule (ligne, colonne)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation>Courbe normale</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>95% confidence interval</source>
        <translation>Intervalle de confiance à 95 %</translation>
    </message>
    <message>
        <source>Sample 1</source>
        <translation>Échantillon 1</translation>
    </message>
    <message>
        <source>Sample 2</source>
        <translation>Échantillon 2</translation>
    </message>
    <message>
        <source>Mean and 95% confidence interval</source>
        <translation>Moyenne et intervalle de confiance à 95 %</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Least-squares line</source>
        <translation>Droite des moindres carrés</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Expected, below 5</source>
        <translation>Attendu, inférieur à 5</translation>
    </message>
    <message>
        <source>Mean and standard deviation: mean = %1</source>
        <translation>Moyenne et écart type : moyenne = %1</translation>
    </message>
    <message>
        <source>t test: t = %1</source>
        <translation>Test t : t = %1</translation>
    </message>
    <message>
        <source>Correlation coefficient: r = %1</source>
        <translation>Coefficient de corrélation : r = %1</translation>
    </message>
    <message>
        <source>Genetic ratios: chi-squared = %1</source>
        <translation>Proportions génétiques : khi-deux = %1</translation>
    </message>
    <message>
        <source>Contingency table: chi-squared = %1</source>
        <translation>Tableau de contingence : khi-deux = %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
</context>
<context>
    <name>EntryBox</name>
    <message>
        <source>Take &amp;back last value</source>
        <translation>Retirer la &amp;dernière valeur</translation>
    </message>
    <message>
        <source>%1 pastes numbers copied from a spreadsheet or a table.</source>
        <translation>%1 colle des nombres copiés depuis un tableur ou un tableau.</translation>
    </message>
    <message>
        <source>%1 in the empty box takes back the last value entered.</source>
        <translation>%1 dans la case vide retire la dernière valeur saisie.</translation>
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
        <translation type="vanished">Ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>No more values can be entered: a sample holds at most 32767.</source>
        <translation>Impossible de saisir d&apos;autres valeurs : un échantillon en compte au plus 32767.</translation>
    </message>
    <message>
        <source>&quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Try again.</source>
        <translation>« . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Veuillez réessayer.</translation>
    </message>
    <message>
        <source>A box holds at most %1 characters, and this text is longer. Nothing of it was entered.</source>
        <translation>Une case contient au plus %1 caractères, et ce texte est plus long. Rien n&apos;en a été saisi.</translation>
    </message>
    <message>
        <source>Write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Try again.</source>
        <translation>Écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>EntryNotes</name>
    <message>
        <source>%1; passed over %2</source>
        <translation>%1 ; ignoré : %2</translation>
    </message>
    <message>
        <source>%1; 1 Y value waits for its X value</source>
        <translation>%1 ; 1 valeur de Y attend sa valeur de X</translation>
    </message>
    <message>
        <source>%1; 1 X value waits for its Y value</source>
        <translation>%1 ; 1 valeur de X attend sa valeur de Y</translation>
    </message>
    <message>
        <source>%1; a column of %2 Y values waits for its X values</source>
        <translation>%1 ; une colonne de %2 valeurs de Y attend ses valeurs de X</translation>
    </message>
    <message>
        <source>%1; a column of %2 X values waits for its Y values</source>
        <translation>%1 ; une colonne de %2 valeurs de X attend ses valeurs de Y</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line and the first cell of each line</source>
        <translation>Ignorées comme étiquettes : la première ligne et la première cellule de chaque ligne</translation>
    </message>
    <message>
        <source>Passed over as labels: the first line</source>
        <translation>Ignorée comme étiquette : la première ligne</translation>
    </message>
    <message>
        <source>Passed over as labels: the first cell of each line</source>
        <translation>Ignorée comme étiquette : la première cellule de chaque ligne</translation>
    </message>
    <message>
        <source>A number is written without spaces, and this one holds a no-break or fixed space (%1). Try again.</source>
        <translation>Un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%1). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>General Help menu</source>
        <translation>Menu d&apos;aide générale</translation>
    </message>
    <message>
        <source>General Help</source>
        <translation>Aide générale</translation>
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
        <translation> La taxonomie s&apos;intéresse à la population, théoriquement infinie, d&apos;un taxon
   dans la nature, mais doit le plus souvent travailler sur le petit
   échantillon conservé dans les herbiers. Les échantillons varient
   inévitablement en raison de la part de hasard de leur récolte, et leur
   interprétation doit en tenir compte.

 La statistique étudie la relation entre les échantillons et leur population
   d&apos;origine hypothétique, et l&apos;exprime par la probabilité de tirer au hasard
   un tel échantillon de cette population. Une faible probabilité indique que
   l&apos;échantillon diffère significativement de ce qui était attendu.

 Par convention, p.05, qui signifie que la probabilité de tirer un
   échantillon plus extrême est inférieure à 5 %, sert de limite entre
   acceptation et rejet ; à ce niveau, l&apos;échantillon n&apos;apporte aucune preuve
   solide que l&apos;hypothèse est vraie, et l&apos;on en conclut qu&apos;elle est fausse.
   La conclusion est plus sûre à p.01 (moins de 1 % de chances d&apos;un
   échantillon plus extrême), et le programme indique si ce niveau est
   atteint. Les probabilités proviennent de tables contenues dans le
   programme.</translation>
    </message>
    <message>
        <source>Mean and Standard Deviation Help</source>
        <translation>Aide : moyenne et écart type</translation>
    </message>
    <message>
        <source>Mean and standard deviation</source>
        <translation>Moyenne et écart type</translation>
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
        <translation> Un caractère numérique variable peut être décrit mathématiquement par sa
   moyenne et son écart type. Ce dernier mesure la dispersion ; c&apos;est une
   notion assez abstraite, mais environ 95 % des observations se situent à
   moins de 2 écarts types de part et d&apos;autre de la moyenne.

 Les degrés de liberté sont une autre notion abstraite. Ils représentent le
   nombre d&apos;observations indépendantes qui entrent dans les calculs – ici, 1
   de moins que le nombre réel.

 Du fait des aléas du hasard, un petit échantillon de spécimens d&apos;herbier ne
   peut donner qu&apos;une estimation de la moyenne. Sa fiabilité se juge d&apos;après
   l&apos;intervalle de confiance – la marge de part et d&apos;autre de l&apos;estimation
   qui a une probabilité donnée de contenir la moyenne de la population.

 Le calcul suppose qu&apos;au moins 4 mesures soient faites, que les spécimens
   soient choisis au hasard et que leur dispersion suive une courbe normale
   (en cloche). Ce dernier point est testé par le calcul de l&apos;asymétrie et
   de la kurtosis (courbe aplatie ou pointue), les écarts significatifs à la
   loi normale étant signalés.

 Voir aussi le test t pour comparer les moyennes de deux échantillons.</translation>
    </message>
    <message>
        <source>t Test Help Menu</source>
        <translation>Menu d&apos;aide du test t</translation>
    </message>
    <message>
        <source>t Test Help</source>
        <translation>Aide du test t</translation>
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
        <translation> La différence entre deux échantillons peut-elle être
   attribuée au seul hasard ?

 Le programme calcule une grandeur t afin de déterminer si la
   différence observée entre les moyennes des échantillons
   serait un résultat probable s&apos;ils avaient tous deux été
   tirés au hasard de la même population.

 Une faible probabilité pour la valeur calculée de t indique
   que les échantillons représentent des populations
   différentes.
</translation>
    </message>
    <message>
        <source>Correlation Coefficient Help Menu</source>
        <translation>Menu d&apos;aide du coefficient de corrélation</translation>
    </message>
    <message>
        <source>Correlation coefficient</source>
        <translation>Coefficient de corrélation</translation>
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
        <translation> La relation entre deux caractères numériques se mesure par leur
   coefficient de corrélation. Celui-ci va de 1 (corrélation
   parfaite) à -1 (corrélation inverse, les plus grandes valeurs
   d&apos;un caractère allant avec les plus petites de l&apos;autre), en
   passant par 0 (totalement indépendants).

 Il se peut que le coefficient calculé ne traduise que la
   variation due au hasard dans un échantillon tiré d&apos;une
   population non corrélée. Cette possibilité est testée, et les
   écarts significatifs à une corrélation nulle sont signalés.
</translation>
    </message>
    <message>
        <source>Genetic Ratios Help Menu</source>
        <translation>Menu d&apos;aide des proportions génétiques</translation>
    </message>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proportions génétiques</translation>
    </message>
    <message>
        <source> Chi-squared is used to compare predicted genetic ratios
   (such as 4 phenotypes segregating 9:3:3:1) with observed
   phenotype frequencies.

 The prediction is accepted if discrepancies lie within
   the limits expected by chance. Yates&apos; correction is
   applied when Degrees of Freedom = 1.
</source>
        <translation> Le khi-deux sert à comparer des proportions génétiques
   prévues (par exemple 4 phénotypes en ségrégation
   9:3:3:1) aux fréquences de phénotypes observées.

 La prévision est acceptée si les écarts restent dans les
   limites imputables au hasard. La correction de Yates est
   appliquée lorsque les degrés de liberté = 1.
</translation>
    </message>
    <message>
        <source>Contingency Table Help Menu</source>
        <translation>Menu d&apos;aide du tableau de contingence</translation>
    </message>
    <message>
        <source>Contingency table</source>
        <translation>Tableau de contingence</translation>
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
        <translation> La corrélation entre deux caractères à plusieurs états s&apos;évalue au
   moyen d&apos;un tableau de contingence. C&apos;est un tableau (généralement
   2x2) dont les lignes sont les états d&apos;un caractère et les colonnes
   ceux de l&apos;autre. Chaque cellule contient le nombre de spécimens
   qui présentent cette combinaison d&apos;états.

 Le khi-deux mesure l&apos;écart entre les effectifs observés saisis dans
   le tableau et ceux attendus si les caractères étaient totalement
   indépendants. Il est nul si ces effectifs sont égaux, mais il faut
   admettre une certaine marge pour la variation due au hasard dans
   l&apos;échantillon. On conclut à une corrélation si cette marge est
   significativement dépassée.

 Les résultats ne sont pas fiables si les valeurs attendues sont très
   faibles : le programme avertit si l&apos;une d&apos;elles est &lt; 1, ou si
   plus de 20 % sont &lt; 5. La correction de Yates est appliquée
   lorsque les degrés de liberté = 1.
</translation>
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
        <translation>La ligne %1, cellule %2, contient %3 : ce n&apos;est pas un nombre. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is not a number. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : ce n&apos;est pas un nombre. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : « . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: &quot;.&quot; is the decimal point, and &quot;,&quot; may only group thousands (as in 1,024). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : « . » est le séparateur décimal, et « , » ne peut que grouper les milliers (comme dans 1,024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: write one &quot;,&quot; or one &quot;.&quot; as the decimal point (as in 25,7 or 25.7), and thousands without a separator (as in 1024). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : écrivez une seule « , » ou un seul « . » comme séparateur décimal (comme dans 25,7 ou 25.7), et les milliers sans séparateur (comme dans 1024). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number is too large to be used. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : ce nombre est trop grand pour être utilisé. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number is too large to be used. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : ce nombre est trop grand pour être utilisé. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">La ligne %1, cellule %2, contient %3 : ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this number would make the sample&apos;s totals too large to be used. Nothing was entered.</source>
        <translation type="vanished">La ligne %1 contient %2 : ce nombre rendrait les totaux de l&apos;échantillon trop grands pour être utilisés. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : un échantillon compte au plus 32767 valeurs. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a sample holds at most 32767 values. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : un échantillon compte au plus 32767 valeurs. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : c&apos;est plus long que ce qu&apos;une case peut contenir. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: it is longer than a box can hold. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : c&apos;est plus long que ce qu&apos;une case peut contenir. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: a number is written without spaces, and this one holds a no-break or fixed space (%4). Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%4). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: a number is written without spaces, and this one holds a no-break or fixed space (%3). Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : un nombre s&apos;écrit sans espaces, et celui-ci contient une espace insécable ou fixe (%3). Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1, cell %2 holds %3: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La ligne %1, cellule %2, contient %3 : on dirait un seul nombre avec des espaces entre ses groupes de chiffres. Écrivez-le sans espaces (comme 1024), ou mettez chaque valeur sur une ligne à part. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Line %1 holds %2: this looks like one number with spaces between its digit groups. Write it without spaces (as 1024), or put each value on a line of its own. Nothing was entered.</source>
        <translation>La ligne %1 contient %2 : on dirait un seul nombre avec des espaces entre ses groupes de chiffres. Écrivez-le sans espaces (comme 1024), ou mettez chaque valeur sur une ligne à part. Rien n&apos;a été saisi.</translation>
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
        <translation>Les cases %1 à 4 des effectifs observés ne peuvent pas contenir ce texte, qui compte plus de %2 nombres. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 cannot hold this text, which holds more than %2 numbers. Nothing was entered.</source>
        <translation>Les cases %1 à 4 des proportions prévues ne peuvent pas contenir ce texte, qui compte plus de %2 nombres. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Observed box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La case %1 des effectifs observés peut recevoir 1 nombre, et ce texte en compte %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted box %1 holds 1 number, and this text holds %2. Nothing was entered.</source>
        <translation>La case %1 des proportions prévues peut recevoir 1 nombre, et ce texte en compte %2. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Observed boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Les cases %1 à 4 des effectifs observés peuvent recevoir %2 nombres, et ce texte en compte %3. Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Predicted boxes %1 to 4 hold %2 numbers, and this text holds %3. Nothing was entered.</source>
        <translation>Les cases %1 à 4 des proportions prévues peuvent recevoir %2 nombres, et ce texte en compte %3. Rien n&apos;a été saisi.</translation>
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
        <translation>Coller plusieurs valeurs ne saisit rien tant qu&apos;une case contient un texte non encore saisi : saisissez ce texte ou effacez-le, puis collez à nouveau.</translation>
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
    <message>
        <source>Right-click for the menu, or press:</source>
        <translation>Cliquez avec le bouton droit pour le menu, ou appuyez sur :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ShowChart</name>
    <message>
        <source>Show chart</source>
        <translation>Afficher le graphique</translation>
    </message>
    <message>
        <source>Charts cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher les graphiques : %1</translation>
    </message>
</context>
<context>
    <name>frmChart</name>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Save chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>&amp;Save chart...</source>
        <translation>&amp;Enregistrer le graphique...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Save chart...</source>
        <translation>Enregistrer le graphique...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The chart was not saved to %1: %2.</source>
        <translation>Le graphique n&apos;a pas été enregistré dans %1 : %2.</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>le graphique n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>PNG image (*.png);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>it is not a file that a chart can replace</source>
        <translation>ce n&apos;est pas un fichier qu&apos;un graphique peut remplacer</translation>
    </message>
</context>
<context>
    <name>frmContingency</name>
    <message>
        <source>Row %1 Col %2</source>
        <translation>Ligne %1 Col %2</translation>
    </message>
    <message>
        <source>Contingency Table</source>
        <translation>Tableau de contingence</translation>
    </message>
    <message>
        <source>Character 1 - Row</source>
        <translation>Caractère 1 - Lignes</translation>
    </message>
    <message>
        <source>Two states</source>
        <translation>Deux états</translation>
    </message>
    <message>
        <source>Three states</source>
        <translation>Trois états</translation>
    </message>
    <message>
        <source>Four states</source>
        <translation>Quatre états</translation>
    </message>
    <message>
        <source>Character 2 - Columns</source>
        <translation>Caractère 2 - Colonnes</translation>
    </message>
    <message>
        <source>Enter observed values:</source>
        <translation>Saisissez les valeurs observées :</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Row %1 Col %2 must have a numeric value</source>
        <translation>Ligne %1 Col %2 doit contenir une valeur numérique</translation>
    </message>
    <message>
        <source>The numbers in this table are too large or too small to be used: no chi-squared can be calculated.</source>
        <translation>Les nombres de ce tableau sont trop grands ou trop petits pour être utilisés : le khi-deux ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>The table adds up to 0: no chi-squared can be calculated.</source>
        <translation>Le tableau totalise 0 : le khi-deux ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>Row %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>La ligne %1 totalise 0 : le khi-deux ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>Col %1 adds up to 0: no chi-squared can be calculated.</source>
        <translation>La colonne %1 totalise 0 : le khi-deux ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>Row %1, Col %2 has an expected count below 0: no chi-squared can be calculated.</source>
        <translation>La ligne %1, colonne %2, a un effectif attendu inférieur à 0 : le khi-deux ne peut pas être calculé.</translation>
    </message>
</context>
<context>
    <name>frmContingencyResults</name>
    <message>
        <source>Test independencies of 2 qualitative characters in a sample</source>
        <translation>Test d&apos;indépendance de 2 caractères qualitatifs dans un échantillon</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Degrés de liberté = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Khi-deux = </translation>
    </message>
    <message>
        <source>The characters are correlated; probability of independence less than p.01</source>
        <translation>Les caractères sont corrélés ; probabilité d&apos;indépendance inférieure à p.01</translation>
    </message>
    <message>
        <source>WARNING - Expected values too small - results unreliable</source>
        <translation>AVERTISSEMENT - Valeurs attendues trop petites - résultats peu fiables</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>The characters vary independently</source>
        <translation>Les caractères varient indépendamment</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.05</source>
        <translation>Les caractères sont corrélés : probabilité d&apos;indépendance inférieure à p.05</translation>
    </message>
    <message>
        <source>The characters are correlated: probability of independence less than p.01</source>
        <translation>Les caractères sont corrélés : probabilité d&apos;indépendance inférieure à p.01</translation>
    </message>
</context>
<context>
    <name>frmCorrelation</name>
    <message>
        <source>Both boxes must contain numbers. Try again.</source>
        <translation>Les deux cases doivent contenir des nombres. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Calculate correlation between two measured characters in a sample</source>
        <translation>Calculer la corrélation entre deux caractères mesurés dans un échantillon</translation>
    </message>
    <message>
        <source>Correlation Coefficient</source>
        <translation>Coefficient de corrélation</translation>
    </message>
    <message>
        <source>X and Y must have 4 values each</source>
        <translation>X et Y doivent compter 4 valeurs chacun</translation>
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
        <translation>&amp;Saisir</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Données insuffisantes.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal.</source>
        <translation>La corrélation ne peut pas être calculée : toutes les valeurs de X sont égales.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all Y values are equal.</source>
        <translation>La corrélation ne peut pas être calculée : toutes les valeurs de Y sont égales.</translation>
    </message>
    <message>
        <source>The correlation cannot be calculated: all X values are equal and all Y values are equal.</source>
        <translation>La corrélation ne peut pas être calculée : toutes les valeurs de X sont égales, et toutes celles de Y aussi.</translation>
    </message>
</context>
<context>
    <name>frmGenRatiosResults</name>
    <message>
        <source>Compare phenotype counts with a theoretical ratio</source>
        <translation>Comparer les effectifs de phénotypes à une proportion théorique</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Degrés de liberté = </translation>
    </message>
    <message>
        <source>Chi-squared = </source>
        <translation>Khi-deux = </translation>
    </message>
    <message>
        <source>Observed numbers do not differ significantly from prediction</source>
        <translation>Les effectifs observés ne diffèrent pas significativement de la prévision</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.05</source>
        <translation>Les effectifs observés diffèrent significativement de la prévision à p.05</translation>
    </message>
    <message>
        <source>Observed numbers differ significantly from zero at p.01</source>
        <translation>Les effectifs observés diffèrent significativement de la prévision à p.01</translation>
    </message>
</context>
<context>
    <name>frmGeneticRatios</name>
    <message>
        <source>Genetic Ratios</source>
        <translation>Proportions génétiques</translation>
    </message>
    <message>
        <source>How many phenotypes?</source>
        <translation>Combien de phénotypes ?</translation>
    </message>
    <message>
        <source>Enter predicted ratios:</source>
        <translation>Saisissez les proportions prévues :</translation>
    </message>
    <message>
        <source>Enter observed numbers:</source>
        <translation>Saisissez les effectifs observés :</translation>
    </message>
    <message>
        <source>Predicted box %1</source>
        <translation>Case %1 des proportions prévues</translation>
    </message>
    <message>
        <source>Observed box %1</source>
        <translation>Case %1 des effectifs observés</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Predicted box %1 must have a numeric value</source>
        <translation>La case %1 des proportions prévues doit contenir une valeur numérique</translation>
    </message>
    <message>
        <source>The number in predicted box %1 is too large to be used. Try again.</source>
        <translation>Le nombre de la case %1 des proportions prévues est trop grand pour être utilisé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Observed box %1 must have a numeric value</source>
        <translation>La case %1 des effectifs observés doit contenir une valeur numérique</translation>
    </message>
    <message>
        <source>The number in observed box %1 is too large to be used. Try again.</source>
        <translation>Le nombre de la case %1 des effectifs observés est trop grand pour être utilisé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The predicted ratios add up to a number too large to be used.</source>
        <translation>Les proportions prévues totalisent un nombre trop grand pour être utilisé.</translation>
    </message>
    <message>
        <source>The observed counts add up to a number too large to be used.</source>
        <translation>Les effectifs observés totalisent un nombre trop grand pour être utilisé.</translation>
    </message>
    <message>
        <source>The predicted ratios must not add up to 0.</source>
        <translation>Le total des proportions prévues ne doit pas être nul.</translation>
    </message>
    <message>
        <source>The observed counts must not add up to 0.</source>
        <translation>Le total des effectifs observés ne doit pas être nul.</translation>
    </message>
    <message>
        <source>Predicted box %1 must not be 0: its expected count would be 0.</source>
        <translation>La case %1 des proportions prévues ne doit pas valoir 0 : son effectif attendu serait 0.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too large to be used.</source>
        <translation>L&apos;effectif attendu du phénotype %1 est trop grand pour être utilisé.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is too small to be used.</source>
        <translation>L&apos;effectif attendu du phénotype %1 est trop petit pour être utilisé.</translation>
    </message>
    <message>
        <source>The expected count of phenotype %1 is below 0: no chi-squared can be calculated.</source>
        <translation>L&apos;effectif attendu du phénotype %1 est inférieur à 0 : le khi-deux ne peut pas être calculé.</translation>
    </message>
    <message>
        <source>Chi-squared is too large to be computed from these numbers.</source>
        <translation>Le khi-deux est trop grand pour être calculé à partir de ces nombres.</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>Statistics for one character in one sample</source>
        <translation>Statistiques d&apos;un caractère dans un échantillon</translation>
    </message>
    <message>
        <source>Mean and Standard Deviations</source>
        <translation>Moyenne et écart type</translation>
    </message>
    <message>
        <source>You must enter 4 values</source>
        <translation>Vous devez saisir 4 valeurs</translation>
    </message>
    <message>
        <source>Enter values one at a time:</source>
        <translation>Saisissez les valeurs une à une :</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Saisir</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Insufficient data.</source>
        <translation>Données insuffisantes.</translation>
    </message>
</context>
<context>
    <name>frmReport</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Co&amp;py report</source>
        <translation>Co&amp;pier le rapport</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>95 % CI lower</source>
        <translation>IC 95 % inférieur</translation>
    </message>
    <message>
        <source>95 % CI upper</source>
        <translation>IC 95 % supérieur</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur standard</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtosis</translation>
    </message>
    <message>
        <source>Shapiro-Wilk W</source>
        <translation>W de Shapiro-Wilk</translation>
    </message>
    <message>
        <source>n, sample 1</source>
        <translation>n, échantillon 1</translation>
    </message>
    <message>
        <source>n, sample 2</source>
        <translation>n, échantillon 2</translation>
    </message>
    <message>
        <source>Mean, sample 1</source>
        <translation>Moyenne, échantillon 1</translation>
    </message>
    <message>
        <source>Mean, sample 2</source>
        <translation>Moyenne, échantillon 2</translation>
    </message>
    <message>
        <source>Standard deviation, sample 1</source>
        <translation>Écart type, échantillon 1</translation>
    </message>
    <message>
        <source>Standard deviation, sample 2</source>
        <translation>Écart type, échantillon 2</translation>
    </message>
    <message>
        <source>Difference of means</source>
        <translation>Différence des moyennes</translation>
    </message>
    <message>
        <source>t (pooled)</source>
        <translation>t (variance commune)</translation>
    </message>
    <message>
        <source>Degrees of freedom (pooled)</source>
        <translation>Degrés de liberté (variance commune)</translation>
    </message>
    <message>
        <source>t (Welch)</source>
        <translation>t (Welch)</translation>
    </message>
    <message>
        <source>Degrees of freedom (Welch)</source>
        <translation>Degrés de liberté (Welch)</translation>
    </message>
    <message>
        <source>Difference of means (Welch interval)</source>
        <translation>Différence des moyennes (intervalle de Welch)</translation>
    </message>
    <message>
        <source>Hedges&apos; g</source>
        <translation>g de Hedges</translation>
    </message>
    <message>
        <source>Variance ratio (F)</source>
        <translation>Rapport des variances (F)</translation>
    </message>
    <message>
        <source>Mann-Whitney U</source>
        <translation>U de Mann-Whitney</translation>
    </message>
    <message>
        <source>n (pairs)</source>
        <translation>n (paires)</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>r squared</source>
        <translation>r au carré</translation>
    </message>
    <message>
        <source>Spearman&apos;s rho</source>
        <translation>rho de Spearman</translation>
    </message>
    <message>
        <source>Chi-squared</source>
        <translation>Khi-deux</translation>
    </message>
    <message>
        <source>Chi-squared without Yates&apos; correction</source>
        <translation>Khi-deux sans correction de Yates</translation>
    </message>
    <message>
        <source>Degrees of freedom</source>
        <translation>Degrés de liberté</translation>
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
        <translation>Rapport des cotes</translation>
    </message>
    <message>
        <source>Smallest expected count</source>
        <translation>Plus petit effectif attendu</translation>
    </message>
    <message>
        <source>Exact test</source>
        <translation>Test exact</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test</source>
        <translation>Test exact de Fisher</translation>
    </message>
    <message>
        <source>t interval with n − 1 degrees of freedom</source>
        <translation>Intervalle t à n − 1 degrés de liberté</translation>
    </message>
    <message>
        <source>Normal z test of the coefficient over its standard error, two-sided</source>
        <translation>Test z normal du coefficient rapporté à son erreur standard, bilatéral</translation>
    </message>
    <message>
        <source>Student&apos;s t, pooled variance, two-sided</source>
        <translation>t de Student, variance commune, bilatéral</translation>
    </message>
    <message>
        <source>Welch&apos;s t, Welch–Satterthwaite degrees of freedom, two-sided</source>
        <translation>t de Welch, degrés de liberté de Welch–Satterthwaite, bilatéral</translation>
    </message>
    <message>
        <source>Interval from the noncentral t distribution of the pooled t, with Hedges&apos; small-sample correction</source>
        <translation>Intervalle tiré de la loi t non centrale du t à variance commune, avec la correction de Hedges pour petits échantillons</translation>
    </message>
    <message>
        <source>F test of the variances, two-sided</source>
        <translation>Test F des variances, bilatéral</translation>
    </message>
    <message>
        <source>Interval by Fisher&apos;s z; p from t = r √(df / (1 − r²)), two-sided</source>
        <translation>Intervalle par le z de Fisher ; p tiré de t = r √(df / (1 − r²)), bilatéral</translation>
    </message>
    <message>
        <source>Chi-squared with Yates&apos; correction</source>
        <translation>Khi-deux avec correction de Yates</translation>
    </message>
    <message>
        <source>Chi-squared, without correction</source>
        <translation>Khi-deux, sans correction</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval</source>
        <translation>Intervalle de Woolf</translation>
    </message>
    <message>
        <source>Woolf&apos;s interval, 0.5 added to every cell because a cell is 0</source>
        <translation>Intervalle de Woolf, 0.5 ajouté à chaque cellule parce qu&apos;une cellule vaut 0</translation>
    </message>
    <message>
        <source>%1; standard error of p %2</source>
        <translation>%1 ; erreur standard de p %2</translation>
    </message>
    <message>
        <source>no spread</source>
        <translation>aucune dispersion</translation>
    </message>
    <message>
        <source>negative count</source>
        <translation>effectif négatif</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3–%4, n = %5; 95 % CI %6–%7</source>
        <translation>Moyenne %1 ± %2 (ET), étendue %3–%4, n = %5 ; IC à 95 % %6–%7</translation>
    </message>
    <message>
        <source>Mean %1 ± %2 (SD), range %3 to %4, n = %5; 95 % CI %6 to %7</source>
        <translation>Moyenne %1 ± %2 (ET), étendue de %3 à %4, n = %5 ; IC à 95 % de %6 à %7</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6); Hedges&apos; g = %7 (95 % CI %8 to %9)</source>
        <translation>t(%1) = %2, p %3 ; différence %4 (IC à 95 % de %5 à %6) ; g de Hedges = %7 (IC à 95 % de %8 à %9)</translation>
    </message>
    <message>
        <source>t(%1) = %2, p %3; difference %4 (95 % CI %5 to %6)</source>
        <translation>t(%1) = %2, p %3 ; différence %4 (IC à 95 % de %5 à %6)</translation>
    </message>
    <message>
        <source>Difference of means %1; t is not defined: the values within each sample are all equal</source>
        <translation>Différence des moyennes %1 ; t n&apos;est pas défini : les valeurs de chaque échantillon sont toutes égales</translation>
    </message>
    <message>
        <source>r = %1 (95 % CI %2 to %3), t(%4) = %5, p %6; n = %7 pairs</source>
        <translation>r = %1 (IC à 95 % de %2 à %3), t(%4) = %5, p %6 ; n = %7 paires</translation>
    </message>
    <message>
        <source>r = %1, n = %2 pairs: every pair lies on one straight line</source>
        <translation>r = %1, n = %2 paires : toutes les paires sont sur une même droite</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4</source>
        <translation>χ²(%1) = %2, p %3 ; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4</source>
        <translation>χ²(%1) = %2 avec correction de Yates, p %3 ; n = %4</translation>
    </message>
    <message>
        <source>χ²(%1) = %2, p %3; n = %4; Cramér&apos;s V = %5</source>
        <translation>χ²(%1) = %2, p %3 ; n = %4 ; V de Cramér = %5</translation>
    </message>
    <message>
        <source>χ²(%1) = %2 with Yates&apos; correction, p %3; n = %4; φ = %5</source>
        <translation>χ²(%1) = %2 avec correction de Yates, p %3 ; n = %4 ; φ = %5</translation>
    </message>
    <message>
        <source>Show report</source>
        <translation>Afficher le rapport</translation>
    </message>
    <message>
        <source>Fisher&apos;s exact test, two-sided</source>
        <translation>Test exact de Fisher, bilatéral</translation>
    </message>
    <message>
        <source>Freeman–Halton extension of Fisher&apos;s exact test, two-sided</source>
        <translation>Extension de Freeman–Halton du test exact de Fisher, bilatérale</translation>
    </message>
    <message>
        <source>Exact binomial test against the predicted ratio, two-sided</source>
        <translation>Test binomial exact par rapport à la proportion prévue, bilatéral</translation>
    </message>
    <message>
        <source>Exact multinomial test against the predicted ratio, two-sided</source>
        <translation>Test multinomial exact par rapport à la proportion prévue, bilatéral</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 tables</source>
        <translation>Monte-Carlo, 1 000 000 tableaux</translation>
    </message>
    <message>
        <source>Monte Carlo, 1,000,000 samples</source>
        <translation>Monte-Carlo, 1 000 000 échantillons</translation>
    </message>
    <message>
        <source>Exact permutation distribution, conditional on ties, two-sided</source>
        <translation>Loi de permutation exacte, conditionnelle aux ex aequo, bilatérale</translation>
    </message>
    <message>
        <source>Normal approximation with continuity and tie corrections, two-sided</source>
        <translation>Approximation normale avec corrections de continuité et des ex aequo, bilatérale</translation>
    </message>
    <message>
        <source>Exact, from every order of the ranks, two-sided</source>
        <translation>Exacte, d&apos;après tous les ordres des rangs, bilatérale</translation>
    </message>
    <message>
        <source>t approximation with n − 2 degrees of freedom, two-sided</source>
        <translation>Approximation t à n − 2 degrés de liberté, bilatérale</translation>
    </message>
    <message>
        <source>Royston&apos;s algorithm (AS R94)</source>
        <translation>Algorithme de Royston (AS R94)</translation>
    </message>
    <message>
        <source>too few values</source>
        <translation>trop peu de valeurs</translation>
    </message>
    <message>
        <source>not applicable above 5,000 values</source>
        <translation>non applicable au-delà de 5000 valeurs</translation>
    </message>
    <message>
        <source>counts not whole</source>
        <translation>effectifs non entiers</translation>
    </message>
    <message>
        <source>ratio term 0 or below</source>
        <translation>terme de la proportion nul ou négatif</translation>
    </message>
    <message>
        <source>total too large</source>
        <translation>total trop grand</translation>
    </message>
</context>
<context>
    <name>frmResultsCorrCoeff</name>
    <message>
        <source>Correlation between two measured characters in a sample</source>
        <translation>Corrélation entre deux caractères mesurés dans un échantillon</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Degrees of freedom = </source>
        <translation>Degrés de liberté = </translation>
    </message>
    <message>
        <source>Correlation coefficient = </source>
        <translation>Coefficient de corrélation = </translation>
    </message>
    <message>
        <source>Correlation does not differ significantly from zero</source>
        <translation>La corrélation ne diffère pas significativement de zéro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Number of pairs</source>
        <translation>Nombre de paires</translation>
    </message>
    <message>
        <source>Correlation differs signifcantly from zero at p.05</source>
        <translation>La corrélation diffère significativement de zéro à p.05</translation>
    </message>
    <message>
        <source>Correlation differs significantly from zero at p.01</source>
        <translation>La corrélation diffère significativement de zéro à p.01</translation>
    </message>
</context>
<context>
    <name>frmResultsMeanStandard</name>
    <message>
        <source>Statistics for a character measured in one sample</source>
        <translation>Statistiques d&apos;un caractère mesuré dans un échantillon</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Degrees of freedom  = </source>
        <translation>Degrés de liberté = </translation>
    </message>
    <message>
        <source>Mean  =</source>
        <translation>Moyenne =</translation>
    </message>
    <message>
        <source>Standard deviation  =</source>
        <translation>Écart type =</translation>
    </message>
    <message>
        <source>Standard error of mean  = </source>
        <translation>Erreur standard de la moyenne = </translation>
    </message>
    <message>
        <source>95 % confidence interval of mean  = </source>
        <translation>Intervalle de confiance à 95 % de la moyenne = </translation>
    </message>
    <message>
        <source>99 % confidence interval of mean  =</source>
        <translation>Intervalle de confiance à 99 % de la moyenne =</translation>
    </message>
    <message>
        <source>Skewness  = </source>
        <translation>Asymétrie = </translation>
    </message>
    <message>
        <source>does not differ significantly from Normal</source>
        <translation>ne diffère pas significativement de la loi normale</translation>
    </message>
    <message>
        <source>Kurtosis  = </source>
        <translation>Kurtosis = </translation>
    </message>
    <message>
        <source>&amp;E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>diffère significativement de la loi normale à p.05</translation>
    </message>
    <message>
        <source>differs significantly from Normal at p.01</source>
        <translation>diffère significativement de la loi normale à p.01</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
    <message>
        <source>not defined when all values are equal</source>
        <translation>non définie si toutes les valeurs sont égales</translation>
    </message>
</context>
<context>
    <name>frmSamples</name>
    <message>
        <source>Means of a character measured in two samples</source>
        <translation>Moyennes d&apos;un caractère mesuré dans deux échantillons</translation>
    </message>
    <message>
        <source>t Test</source>
        <translation>Test t</translation>
    </message>
    <message>
        <source>Samples 1 and 2 must have at least 4 values</source>
        <translation>Les échantillons 1 et 2 doivent compter au moins 4 valeurs</translation>
    </message>
    <message>
        <source>Enter values for Sample 1</source>
        <translation>Saisissez les valeurs de l&apos;échantillon 1</translation>
    </message>
    <message>
        <source>&amp;Enter</source>
        <translation>&amp;Saisir</translation>
    </message>
    <message>
        <source>&amp;Calculate values for Sample 1</source>
        <translation>&amp;Calculer les valeurs de l&apos;échantillon 1</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Enter values for Sample %1</source>
        <translation>Saisissez les valeurs de l&apos;échantillon %1</translation>
    </message>
    <message>
        <source>Calculate values for Sample %1</source>
        <translation>Calculer les valeurs de l&apos;échantillon %1</translation>
    </message>
    <message>
        <source>Insufficient data. More than 3 values required.</source>
        <translation>Données insuffisantes. Il faut plus de 3 valeurs.</translation>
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
<context>
    <name>frmtTestResults</name>
    <message>
        <source>Compare means of a character measured in two samples</source>
        <translation>Comparer les moyennes d&apos;un caractère mesuré dans deux échantillons</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Degrees of freedom =  </source>
        <translation>Degrés de liberté =  </translation>
    </message>
    <message>
        <source>Mean of first sample = </source>
        <translation>Moyenne du premier échantillon = </translation>
    </message>
    <message>
        <source>Mean of second sample = </source>
        <translation>Moyenne du second échantillon = </translation>
    </message>
    <message>
        <source>Difference between sample means = </source>
        <translation>Différence entre les moyennes des échantillons = </translation>
    </message>
    <message>
        <source>Standard error of difference between means = </source>
        <translation>Erreur standard de la différence entre moyennes = </translation>
    </message>
    <message>
        <source>t = </source>
        <translation>t = </translation>
    </message>
    <message>
        <source>There is no significant difference between sample means</source>
        <translation>Il n&apos;y a pas de différence significative entre les moyennes des échantillons</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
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
        <translation>Les moyennes des échantillons diffèrent significativement à p.05</translation>
    </message>
    <message>
        <source>The sample means differ significantly at p.01</source>
        <translation>Les moyennes des échantillons diffèrent significativement à p.01</translation>
    </message>
    <message>
        <source>t is not defined: all values within each sample are equal</source>
        <translation>t n&apos;est pas défini : toutes les valeurs de chaque échantillon sont égales</translation>
    </message>
    <message>
        <source>t cannot be computed: the spread is too small</source>
        <translation>t ne peut pas être calculé : la dispersion est trop faible</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>indéfini</translation>
    </message>
</context>
</TS>
