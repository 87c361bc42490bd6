<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BFilePanel</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Un fichier nommé « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>BListView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>BPLCore</name>
    <message>
        <source>Oh?</source>
        <translation>Oh ?</translation>
    </message>
    <message>
        <source>Unable to open font file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier de police %1 : %2</translation>
    </message>
    <message>
        <source>font file %1: %2</source>
        <translation>fichier de police %1 : %2</translation>
    </message>
</context>
<context>
    <name>BTranslatorRoster</name>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Image WebP</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>Images WebP</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Image TIFF</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>LZW compression</source>
        <translation>Compression LZW</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>Image BMP</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>Images BMP</translation>
    </message>
    <message>
        <source>PPM image</source>
        <translation>Image PPM</translation>
    </message>
    <message>
        <source>PPM images</source>
        <translation>Images PPM</translation>
    </message>
    <message>
        <source>Raw bitmap</source>
        <translation>Bitmap brute</translation>
    </message>
</context>
<context>
    <name>ElementButton</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>%1 — Z %2, %3</source>
        <translation>%1 — Z %2, %3</translation>
    </message>
    <message>
        <source>%1, now %2 (%3)</source>
        <translation>%1, désormais %2 (%3)</translation>
    </message>
    <message>
        <source>%1, atomic number %2</source>
        <translation>%1, numéro atomique %2</translation>
    </message>
</context>
<context>
    <name>ElementsGraphView</name>
    <message>
        <source>Property:</source>
        <translation>Propriété :</translation>
    </message>
    <message>
        <source>Enable Lin-Log on Y axis</source>
        <translation>Axe Y logarithmique</translation>
    </message>
    <message>
        <source>Choose a property to plot first!</source>
        <translation>Choisissez d’abord une propriété !</translation>
    </message>
</context>
<context>
    <name>ElementsGraphWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save graph...</source>
        <translation>Enregistrer le graphique...</translation>
    </message>
</context>
<context>
    <name>ElementsInfoWindow</name>
    <message>
        <source>solid</source>
        <translation>solide</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gazeux</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioactif</translation>
    </message>
    <message>
        <source>lattice type</source>
        <translation>type de réseau</translation>
    </message>
    <message>
        <source>General Properties</source>
        <translation>Propriétés générales</translation>
    </message>
    <message>
        <source>Abundance in Lithosphere</source>
        <translation>Abondance dans la lithosphère</translation>
    </message>
    <message>
        <source>Aggregate state (normal)</source>
        <translation>État (normal)</translation>
    </message>
    <message>
        <source>Atomic Properties</source>
        <translation>Propriétés atomiques</translation>
    </message>
    <message>
        <source>Atomic number Z</source>
        <translation>Numéro atomique Z</translation>
    </message>
    <message>
        <source>Atomic mass number A</source>
        <translation>Nombre de masse A</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>1st Ionization energy</source>
        <translation>1re énergie d’ionisation</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volume atomique</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon de covalence</translation>
    </message>
    <message>
        <source>Material Data</source>
        <translation>Données du matériau</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivité électrique</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Chaleur massique</translation>
    </message>
    <message>
        <source>Crystal Structure</source>
        <translation>Structure cristalline</translation>
    </message>
    <message>
        <source>Lattice type</source>
        <translation>Type de réseau</translation>
    </message>
    <message>
        <source>Lattice spacing</source>
        <translation>Paramètre de maille</translation>
    </message>
    <message>
        <source>Neutron Scattering</source>
        <translation>Diffusion des neutrons</translation>
    </message>
    <message>
        <source>Coherent scattering length</source>
        <translation>Longueur de diffusion cohérente</translation>
    </message>
    <message>
        <source>Incoherent cross section</source>
        <translation>Section efficace incohérente</translation>
    </message>
    <message>
        <source>Absorption @ 1.8A</source>
        <translation>Absorption à 1,8 Å</translation>
    </message>
    <message>
        <source>Chemical Properties</source>
        <translation>Propriétés chimiques</translation>
    </message>
    <message>
        <source>Electroneg. (Allred)</source>
        <translation>Électronég. (Allred)</translation>
    </message>
    <message>
        <source>Electroneg. (Pauling)</source>
        <translation>Électronég. (Pauling)</translation>
    </message>
    <message>
        <source>Electroneg. (Pearson)</source>
        <translation>Électronég. (Pearson)</translation>
    </message>
    <message>
        <source>At. wt:</source>
        <translation>M. at. :</translation>
    </message>
    <message>
        <source>dens:</source>
        <translation>ρ :</translation>
    </message>
    <message>
        <source>(German: %1)</source>
        <translation>(all. : %1)</translation>
    </message>
    <message>
        <source>Discovery date: %1</source>
        <translation>Découverte : %1</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Nombre de masse</translation>
    </message>
    <message>
        <source>At. wt</source>
        <translation>M. at.</translation>
    </message>
    <message>
        <source>dens</source>
        <translation>ρ</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Discovery date</source>
        <translation>Découverte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ElementsTableWindow</name>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Search element symbol:</source>
        <translation>Symbole :</translation>
    </message>
    <message>
        <source>No element name %1 founded!</source>
        <translation>Aucun élément de symbole %1 !</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Periodic Map</source>
        <translation>Carte périodique</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>Could not create file.</source>
        <translation>Impossible de créer le fichier.</translation>
    </message>
    <message>
        <source>Could not save the image.</source>
        <translation>Impossible d’enregistrer l’image.</translation>
    </message>
    <message>
        <source>The save request did not say which file and format to write.</source>
        <translation>La demande d’enregistrement n’indiquait ni fichier ni format.</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Periodic Map</source>
        <translation>Carte périodique</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation>Enregistrer la carte...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Voir :</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>État à une température</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>Propriété :</translation>
    </message>
    <message>
        <source>Log scale</source>
        <translation>Logarithmique</translation>
    </message>
    <message>
        <source>Temperature (K):</source>
        <translation>Temp. (K) :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>The temperature must be a number from 0 to 6000 K.</source>
        <translation>La température doit être un nombre de 0 à 6000 K.</translation>
    </message>
    <message>
        <source>Hydrogen and alkali metals</source>
        <translation>Hydrogène et métaux alcalins</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Métaux alcalino-terreux</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Métaux de transition</translation>
    </message>
    <message>
        <source>Non-metals and metalloids</source>
        <translation>Non-métaux et métalloïdes</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Autres métaux</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogènes</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Gaz nobles</translation>
    </message>
    <message>
        <source>Lanthanides and actinides</source>
        <translation>Lanthanides et actinides</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>bloc s</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>bloc p</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>bloc d</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>bloc f</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gazeux</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>se sublime</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sans valeur</translation>
    </message>
    <message>
        <source>&lt;= 0, not on a log scale</source>
        <translation>&lt;= 0, hors échelle logarithmique</translation>
    </message>
    <message>
        <source>&lt;= 0</source>
        <translation>&lt;= 0</translation>
    </message>
    <message>
        <source>State at %1 K</source>
        <translation>État à %1 K</translation>
    </message>
    <message>
        <source> at %1 K</source>
        <translation> à %1 K</translation>
    </message>
    <message>
        <source>, sublimes at %1 K</source>
        <translation>, se sublime à %1 K</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>OrvanelApp</name>
    <message>
        <source>OrvanelApp Graphs</source>
        <translation>OrvanelApp Graphiques</translation>
    </message>
    <message>
        <source>OrvanelApp

Data and fragments of code comes from:
Element data compiled from the Blue Obelisk Data Repository (bodr),
python3-periodictable, libelemental (gelemental), gperiodic, Open Babel
and the npm packages periodic-table-data-complete and
@exabyte-io/periodic-table.js.

The plotting core is our own; its stroke fonts are after A. V. Hershey,
U.S. National Bureau of Standards, data format by James Hurt.

The Orvanel developers
Contact and sources: see the project&apos;s README.

Licence: GPL-3.0-or-later</source>
        <translation>OrvanelApp

Les données et des fragments de code proviennent de :
données des éléments compilées à partir du
Blue Obelisk Data Repository (bodr), python3-periodictable,
libelemental (gelemental), gperiodic, Open Babel et des
paquets npm periodic-table-data-complete et
@exabyte-io/periodic-table.js.

Le cœur de tracé est le nôtre ; ses polices vectorielles
suivent A. V. Hershey, U.S. National Bureau of Standards,
format des données de James Hurt.

Les développeurs d’Orvanel
Contact et sources : voir le README du projet.

Licence : GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>PNG image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>Image WebP</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Image TIFF</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>Image BMP</translation>
    </message>
    <message>
        <source>PPM image</source>
        <translation>Image PPM</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
</context>
<context>
    <name>P_VIZEzor</name>
    <message>
        <source>Choose a property to plot...</source>
        <translation>Choisissez une propriété...</translation>
    </message>
    <message>
        <source>Property plot</source>
        <translation>Graphique de la propriété</translation>
    </message>
    <message>
        <source>Atomic number Z</source>
        <translation>Numéro atomique Z</translation>
    </message>
    <message>
        <source>Property: %1. </source>
        <translation>Propriété : %1. </translation>
    </message>
    <message>
        <source>Y axis %1 from %2 to %3; X axis, %4, from %5 to %6. </source>
        <translation>Axe Y %1 de %2 à %3 ; axe X, %4, de %5 à %6. </translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmique</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>%1 points.</source>
        <translation>%1 points.</translation>
    </message>
    <message>
        <source> Marked: %1.</source>
        <translation> Marqués : %1.</translation>
    </message>
    <message>
        <source>. Point %1 of %2</source>
        <translation>. Point %1 sur %2</translation>
    </message>
    <message>
        <source>%1 (%2), Z %3
%4: %5</source>
        <translation>%1 (%2), Z %3
%4 : %5</translation>
    </message>
    <message>
        <source>%1 value ≤ 0 not shown</source>
        <translation>%1 valeur ≤ 0 non affichée</translation>
    </message>
    <message>
        <source>%1 values ≤ 0 not shown</source>
        <translation>%1 valeurs ≤ 0 non affichées</translation>
    </message>
</context>
<context>
    <name>PropertyListView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Discovery date</source>
        <translation>Date de découverte</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Atomic mass (uma)</source>
        <translation>Masse atomique (uma)</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volume atomique</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Atomic radius (A)</source>
        <translation>Rayon atomique (Å)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon de covalence</translation>
    </message>
    <message>
        <source>Atomic covalent radius (A)</source>
        <translation>Rayon de covalence (Å)</translation>
    </message>
    <message>
        <source>1st Ionization energy</source>
        <translation>1re énergie d’ionisation</translation>
    </message>
    <message>
        <source>1st Ionization energy (eV)</source>
        <translation>1re énergie d&apos;ionisation (eV)</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Density (g/ccm)</source>
        <translation>Masse volumique (g/cm#u3#d)</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Melting point (K)</source>
        <translation>Point de fusion (K)</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Boiling point (K)</source>
        <translation>Point d&apos;ébullition (K)</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivité électrique</translation>
    </message>
    <message>
        <source>Electrical conductivity (10#u6#d/Ohm cm)</source>
        <translation>Conductivité électrique (10#u6#d/Ohm cm)</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/cmK)</source>
        <translation>Conductivité thermique (W/cmK)</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Chaleur massique</translation>
    </message>
    <message>
        <source>Specific heat (J/gK)</source>
        <translation>Chaleur massique (J/gK)</translation>
    </message>
    <message>
        <source>Lattice spacing</source>
        <translation>Paramètre de maille</translation>
    </message>
    <message>
        <source>Lattice spacing (A)</source>
        <translation>Paramètre de maille (Å)</translation>
    </message>
    <message>
        <source>c/a ratio</source>
        <translation>Rapport c/a</translation>
    </message>
    <message>
        <source>b/a ratio</source>
        <translation>Rapport b/a</translation>
    </message>
    <message>
        <source>neutron coherent scatter. length</source>
        <translation>longueur de diffusion cohérente</translation>
    </message>
    <message>
        <source>Neutron coherent scattering length (10#u-12#dcm)</source>
        <translation>Longueur de diffusion cohérente (10#u-12#dcm)</translation>
    </message>
    <message>
        <source>incoherent section</source>
        <translation>section efficace incohérente</translation>
    </message>
    <message>
        <source>Incoherent cross-section (barn)</source>
        <translation>Section efficace incohérente (barn)</translation>
    </message>
    <message>
        <source>absorption @1.8A</source>
        <translation>absorption à 1,8 Å</translation>
    </message>
    <message>
        <source>Absorption @1.8A (barn)</source>
        <translation>Absorption à 1,8 Å (barn)</translation>
    </message>
    <message>
        <source>electronegativity (Allred)</source>
        <translation>électronégativité (Allred)</translation>
    </message>
    <message>
        <source>Electronegativity (Allred)</source>
        <translation>Électronégativité (Allred)</translation>
    </message>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Électronégativité (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity (Pearson)</source>
        <translation>électronégativité (Pearson)</translation>
    </message>
    <message>
        <source>Electronegativity (Pearson)</source>
        <translation>Électronégativité (Pearson)</translation>
    </message>
    <message>
        <source>Atomic volume (cm#u3#d/gmol)</source>
        <translation>Volume atomique (cm#u3#d/mol)</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>c’est un périphérique bloc</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c’est un socket</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is not a plain file name</source>
        <translation>ce n’est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>aucun programme ne le lit</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>General system error</source>
        <translation>Erreur système générale</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Bad value</source>
        <translation>Valeur incorrecte</translation>
    </message>
    <message>
        <source>Bad type</source>
        <translation>Type incorrect</translation>
    </message>
    <message>
        <source>Name not found</source>
        <translation>Nom introuvable</translation>
    </message>
    <message>
        <source>Index out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Operation not allowed</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>Not initialized</source>
        <translation>Non initialisé</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>No translator found</source>
        <translation>Aucun traducteur trouvé pour ce format</translation>
    </message>
</context>
<context>
    <name>TranslatorSavePanel</name>
    <message>
        <source>Translator Settings</source>
        <translation>Réglages du format</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
</context>
<context>
    <name>ValueSource</name>
    <message>
        <source>measured</source>
        <translation>mesurée</translation>
    </message>
    <message>
        <source>upper bound</source>
        <translation>borne supérieure</translation>
    </message>
    <message>
        <source>lower bound</source>
        <translation>borne inférieure</translation>
    </message>
    <message>
        <source>given record</source>
        <translation>donnée fixée</translation>
    </message>
    <message>
        <source>value of the original table</source>
        <translation>valeur de la table d’origine</translation>
    </message>
    <message>
        <source>source not recorded</source>
        <translation>source non indiquée</translation>
    </message>
    <message>
        <source>another compilation than the original table&apos;s</source>
        <translation>une autre compilation que celle de la table d’origine</translation>
    </message>
    <message>
        <source>on another scale than the original table&apos;s</source>
        <translation>sur une autre échelle que la table d’origine</translation>
    </message>
    <message>
        <source>most abundant isotope</source>
        <translation>isotope le plus abondant</translation>
    </message>
    <message>
        <source>most stable isotope</source>
        <translation>isotope le plus stable</translation>
    </message>
    <message>
        <source>isotope mass</source>
        <translation>masse de l’isotope</translation>
    </message>
    <message>
        <source>the isotope of its neutron data</source>
        <translation>l’isotope de ses données neutroniques</translation>
    </message>
    <message>
        <source>neutron data after Rauch and Waschkowski 2003</source>
        <translation>données neutroniques d’après Rauch et Waschkowski 2003</translation>
    </message>
    <message>
        <source>crystal structures after Ashcroft and Mermin</source>
        <translation>structures cristallines d’après Ashcroft et Mermin</translation>
    </message>
    <message>
        <source>Allred-Rochow electronegativity</source>
        <translation>électronégativité d’Allred-Rochow</translation>
    </message>
    <message>
        <source>gas at 0 C and 1 atm</source>
        <translation>gaz à 0 °C et 1 atm</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>no value in the references</source>
        <translation>aucune valeur dans les références</translation>
    </message>
    <message>
        <source>the references give a metal&apos;s conductivity for this insulator</source>
        <translation>les références donnent pour cet isolant la conductivité d’un métal</translation>
    </message>
    <message>
        <source>c/a and b/a exchanged to the standard setting</source>
        <translation>c/a et b/a échangés selon le réglage standard</translation>
    </message>
    <message>
        <source>derived</source>
        <translation>dérivé</translation>
    </message>
    <message>
        <source>atomic mass / density</source>
        <translation>masse atomique / masse volumique</translation>
    </message>
    <message>
        <source>mean of ionization energy and electron affinity from Blue Obelisk Data Repository 10 (bodr)</source>
        <translation>moyenne de l’énergie d’ionisation et de l’affinité électronique du Blue Obelisk Data Repository 10 (bodr)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>estimate, from periodic-table-data-complete 1.1.0 (npm)</source>
        <translation>estimation, d’après periodic-table-data-complete 1.1.0 (npm)</translation>
    </message>
    <message>
        <source>between Pr and Pm on the same scale</source>
        <translation>entre Pr et Pm sur la même échelle</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>traces</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>g/gmol</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>cm3/gmol</source>
        <translation>cm³/mol</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Å</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>g/L</translation>
    </message>
    <message>
        <source>g/ccm</source>
        <translation>g/cm³</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>/(Ohm.cm)</source>
        <translation>/(Ω·cm)</translation>
    </message>
    <message>
        <source>W/(cm.K)</source>
        <translation>W/(cm·K)</translation>
    </message>
    <message>
        <source>J/(g.K)</source>
        <translation>J/(g·K)</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>barn</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>10^6/(Ohm.cm)</source>
        <translation>10^6/(Ω·cm)</translation>
    </message>
    <message>
        <source>10^-12 cm</source>
        <translation>10^-12 cm</translation>
    </message>
</context>
</TS>
