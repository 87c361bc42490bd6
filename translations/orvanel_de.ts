<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Eine Datei namens „%1“ gibt es schon. Wollen Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>BListView</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>BPLCore</name>
    <message>
        <source>Oh?</source>
        <translation>Oh?</translation>
    </message>
    <message>
        <source>Unable to open font file %1: %2</source>
        <translation>Die Schriftdatei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>font file %1: %2</source>
        <translation>Schriftdatei %1: %2</translation>
    </message>
</context>
<context>
    <name>BTranslatorRoster</name>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>Compression level</source>
        <translation>Kompressionsstufe</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-Bild</translation>
    </message>
    <message>
        <source>WebP images</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>LZW compression</source>
        <translation>LZW-Kompression</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>BMP images</source>
        <translation>BMP-Bilder</translation>
    </message>
    <message>
        <source>PPM image</source>
        <translation>PPM-Bild</translation>
    </message>
    <message>
        <source>PPM images</source>
        <translation>PPM-Bilder</translation>
    </message>
    <message>
        <source>Raw bitmap</source>
        <translation>Rohe Bitmap</translation>
    </message>
</context>
<context>
    <name>ElementButton</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 — Z %2, %3</source>
        <translation>%1 — Z %2, %3</translation>
    </message>
    <message>
        <source>%1, now %2 (%3)</source>
        <translation>%1, jetzt %2 (%3)</translation>
    </message>
    <message>
        <source>%1, atomic number %2</source>
        <translation>%1, Ordnungszahl %2</translation>
    </message>
</context>
<context>
    <name>ElementsGraphView</name>
    <message>
        <source>Property:</source>
        <translation>Eigenschaft:</translation>
    </message>
    <message>
        <source>Enable Lin-Log on Y axis</source>
        <translation>Y-Achse logarithmisch</translation>
    </message>
    <message>
        <source>Choose a property to plot first!</source>
        <translation>Wählen Sie zuerst eine Eigenschaft!</translation>
    </message>
</context>
<context>
    <name>ElementsGraphWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save graph...</source>
        <translation>Diagramm speichern...</translation>
    </message>
</context>
<context>
    <name>ElementsInfoWindow</name>
    <message>
        <source>solid</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioaktiv</translation>
    </message>
    <message>
        <source>lattice type</source>
        <translation>Gittertyp</translation>
    </message>
    <message>
        <source>General Properties</source>
        <translation>Allgemeine Eigenschaften</translation>
    </message>
    <message>
        <source>Abundance in Lithosphere</source>
        <translation>Häufigkeit in der Lithosphäre</translation>
    </message>
    <message>
        <source>Aggregate state (normal)</source>
        <translation>Aggregatzustand (normal)</translation>
    </message>
    <message>
        <source>Atomic Properties</source>
        <translation>Atomare Eigenschaften</translation>
    </message>
    <message>
        <source>Atomic number Z</source>
        <translation>Ordnungszahl Z</translation>
    </message>
    <message>
        <source>Atomic mass number A</source>
        <translation>Massenzahl A</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>1st Ionization energy</source>
        <translation>1. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Atomvolumen</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Material Data</source>
        <translation>Stoffdaten</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Spezifische Wärme</translation>
    </message>
    <message>
        <source>Crystal Structure</source>
        <translation>Kristallstruktur</translation>
    </message>
    <message>
        <source>Lattice type</source>
        <translation>Gittertyp</translation>
    </message>
    <message>
        <source>Lattice spacing</source>
        <translation>Gitterkonstante</translation>
    </message>
    <message>
        <source>Neutron Scattering</source>
        <translation>Neutronenstreuung</translation>
    </message>
    <message>
        <source>Coherent scattering length</source>
        <translation>Kohärente Streulänge</translation>
    </message>
    <message>
        <source>Incoherent cross section</source>
        <translation>Inkohärenter Querschnitt</translation>
    </message>
    <message>
        <source>Absorption @ 1.8A</source>
        <translation>Absorption bei 1,8 Å</translation>
    </message>
    <message>
        <source>Chemical Properties</source>
        <translation>Chemische Eigenschaften</translation>
    </message>
    <message>
        <source>Electroneg. (Allred)</source>
        <translation>Elektroneg. (Allred)</translation>
    </message>
    <message>
        <source>Electroneg. (Pauling)</source>
        <translation>Elektroneg. (Pauling)</translation>
    </message>
    <message>
        <source>Electroneg. (Pearson)</source>
        <translation>Elektroneg. (Pearson)</translation>
    </message>
    <message>
        <source>At. wt:</source>
        <translation>At.-M.:</translation>
    </message>
    <message>
        <source>dens:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>(German: %1)</source>
        <translation>(Deutsch: %1)</translation>
    </message>
    <message>
        <source>Discovery date: %1</source>
        <translation>Entdeckt: %1</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Im Diagramm</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Mass number</source>
        <translation>Massenzahl</translation>
    </message>
    <message>
        <source>At. wt</source>
        <translation>At.-Gew.</translation>
    </message>
    <message>
        <source>dens</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Discovery date</source>
        <translation>Entdeckt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ElementsTableWindow</name>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Search element symbol:</source>
        <translation>Symbol suchen:</translation>
    </message>
    <message>
        <source>No element name %1 founded!</source>
        <translation>Kein Element mit dem Symbol %1 gefunden!</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Periodic Map</source>
        <translation>Periodenkarte</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>Could not create file.</source>
        <translation>Die Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Could not save the image.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The save request did not say which file and format to write.</source>
        <translation>Der Speicherauftrag nannte keine Datei und kein Format.</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>Periodic Map</source>
        <translation>Periodenkarte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save map...</source>
        <translation>Karte speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeige:</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>State at a temperature</source>
        <translation>Zustand bei einer Temperatur</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>Eigenschaft:</translation>
    </message>
    <message>
        <source>Log scale</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Temperature (K):</source>
        <translation>Temperatur (K):</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>The temperature must be a number from 0 to 6000 K.</source>
        <translation>Die Temperatur muss eine Zahl von 0 bis 6000 K sein.</translation>
    </message>
    <message>
        <source>Hydrogen and alkali metals</source>
        <translation>Wasserstoff und Alkalimetalle</translation>
    </message>
    <message>
        <source>Alkaline earth metals</source>
        <translation>Erdalkalimetalle</translation>
    </message>
    <message>
        <source>Transition metals</source>
        <translation>Übergangsmetalle</translation>
    </message>
    <message>
        <source>Non-metals and metalloids</source>
        <translation>Nichtmetalle und Halbmetalle</translation>
    </message>
    <message>
        <source>Other metals</source>
        <translation>Andere Metalle</translation>
    </message>
    <message>
        <source>Halogens</source>
        <translation>Halogene</translation>
    </message>
    <message>
        <source>Noble gases</source>
        <translation>Edelgase</translation>
    </message>
    <message>
        <source>Lanthanides and actinides</source>
        <translation>Lanthanoide und Actinoide</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>s-Block</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>p-Block</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>d-Block</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>f-Block</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasförmig</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>sublimiert</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>&lt;= 0, not on a log scale</source>
        <translation>&lt;= 0, nicht auf logarithmischer Skala</translation>
    </message>
    <message>
        <source>&lt;= 0</source>
        <translation>&lt;= 0</translation>
    </message>
    <message>
        <source>State at %1 K</source>
        <translation>Zustand bei %1 K</translation>
    </message>
    <message>
        <source> at %1 K</source>
        <translation> bei %1 K</translation>
    </message>
    <message>
        <source>, sublimes at %1 K</source>
        <translation>, sublimiert bei %1 K</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>OrvanelApp</name>
    <message>
        <source>OrvanelApp Graphs</source>
        <translation>OrvanelApp Diagramme</translation>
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

Daten und Teile des Codes stammen aus:
Elementdaten, zusammengestellt aus dem
Blue Obelisk Data Repository (bodr), python3-periodictable,
libelemental (gelemental), gperiodic, Open Babel und den
npm-Paketen periodic-table-data-complete und
@exabyte-io/periodic-table.js.

Der Plot-Kern ist unser eigener; seine Strichschriften folgen
A. V. Hershey, U.S. National Bureau of Standards,
Datenformat von James Hurt.

Die Orvanel-Entwickler
Kontakt und Quellen: siehe die README des Projekts.

Lizenz: GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-Bild</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>BMP image</source>
        <translation>BMP-Bild</translation>
    </message>
    <message>
        <source>PPM image</source>
        <translation>PPM-Bild</translation>
    </message>
    <message>
        <source>SVG image</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
</context>
<context>
    <name>P_VIZEzor</name>
    <message>
        <source>Choose a property to plot...</source>
        <translation>Wählen Sie eine Eigenschaft...</translation>
    </message>
    <message>
        <source>Property plot</source>
        <translation>Diagramm der Eigenschaft</translation>
    </message>
    <message>
        <source>Atomic number Z</source>
        <translation>Ordnungszahl Z</translation>
    </message>
    <message>
        <source>Property: %1. </source>
        <translation>Eigenschaft: %1. </translation>
    </message>
    <message>
        <source>Y axis %1 from %2 to %3; X axis, %4, from %5 to %6. </source>
        <translation>Y-Achse %1 von %2 bis %3; X-Achse, %4, von %5 bis %6. </translation>
    </message>
    <message>
        <source>logarithmic</source>
        <translation>logarithmisch</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>%1 points.</source>
        <translation>%1 Punkte.</translation>
    </message>
    <message>
        <source> Marked: %1.</source>
        <translation> Markiert: %1.</translation>
    </message>
    <message>
        <source>. Point %1 of %2</source>
        <translation>. Punkt %1 von %2</translation>
    </message>
    <message>
        <source>%1 (%2), Z %3
%4: %5</source>
        <translation>%1 (%2), Z %3
%4: %5</translation>
    </message>
    <message>
        <source>%1 value ≤ 0 not shown</source>
        <translation>%1 Wert ≤ 0 nicht gezeigt</translation>
    </message>
    <message>
        <source>%1 values ≤ 0 not shown</source>
        <translation>%1 Werte ≤ 0 nicht gezeigt</translation>
    </message>
</context>
<context>
    <name>PropertyListView</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Discovery date</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>Atomic mass</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Atomic mass (uma)</source>
        <translation>Atommasse (u)</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Atomvolumen</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Atomic radius (A)</source>
        <translation>Atomradius (Å)</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Atomic covalent radius (A)</source>
        <translation>Kovalenzradius (Å)</translation>
    </message>
    <message>
        <source>1st Ionization energy</source>
        <translation>1. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>1st Ionization energy (eV)</source>
        <translation>1. Ionisierungsenergie (eV)</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Density (g/ccm)</source>
        <translation>Dichte (g/cm#u3#d)</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Melting point (K)</source>
        <translation>Schmelzpunkt (K)</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Boiling point (K)</source>
        <translation>Siedepunkt (K)</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Electrical conductivity (10#u6#d/Ohm cm)</source>
        <translation>Elektrische Leitfähigkeit (10#u6#d/Ohm cm)</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal conductivity (W/cmK)</source>
        <translation>Wärmeleitfähigkeit (W/cmK)</translation>
    </message>
    <message>
        <source>Specific heat</source>
        <translation>Spezifische Wärme</translation>
    </message>
    <message>
        <source>Specific heat (J/gK)</source>
        <translation>Spezifische Wärme (J/gK)</translation>
    </message>
    <message>
        <source>Lattice spacing</source>
        <translation>Gitterkonstante</translation>
    </message>
    <message>
        <source>Lattice spacing (A)</source>
        <translation>Gitterkonstante (Å)</translation>
    </message>
    <message>
        <source>c/a ratio</source>
        <translation>Verhältnis c/a</translation>
    </message>
    <message>
        <source>b/a ratio</source>
        <translation>Verhältnis b/a</translation>
    </message>
    <message>
        <source>neutron coherent scatter. length</source>
        <translation>kohärente Neutronenstreulänge</translation>
    </message>
    <message>
        <source>Neutron coherent scattering length (10#u-12#dcm)</source>
        <translation>Kohärente Neutronenstreulänge (10#u-12#dcm)</translation>
    </message>
    <message>
        <source>incoherent section</source>
        <translation>inkohärenter Querschnitt</translation>
    </message>
    <message>
        <source>Incoherent cross-section (barn)</source>
        <translation>Inkohärenter Querschnitt (barn)</translation>
    </message>
    <message>
        <source>absorption @1.8A</source>
        <translation>Absorption bei 1,8 Å</translation>
    </message>
    <message>
        <source>Absorption @1.8A (barn)</source>
        <translation>Absorption bei 1,8 Å (barn)</translation>
    </message>
    <message>
        <source>electronegativity (Allred)</source>
        <translation>Elektronegativität (Allred)</translation>
    </message>
    <message>
        <source>Electronegativity (Allred)</source>
        <translation>Elektronegativität (Allred)</translation>
    </message>
    <message>
        <source>electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>Electronegativity (Pauling)</source>
        <translation>Elektronegativität (Pauling)</translation>
    </message>
    <message>
        <source>electronegativity (Pearson)</source>
        <translation>Elektronegativität (Pearson)</translation>
    </message>
    <message>
        <source>Electronegativity (Pearson)</source>
        <translation>Elektronegativität (Pearson)</translation>
    </message>
    <message>
        <source>Atomic volume (cm#u3#d/gmol)</source>
        <translation>Atomvolumen (cm#u3#d/mol)</translation>
    </message>
</context>
<context>
    <name>SaveFiles</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>es ist ein Blockgerät</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file name</source>
        <translation>es ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>kein Programm liest daraus</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>General system error</source>
        <translation>Allgemeiner Systemfehler</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>Bad value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Bad type</source>
        <translation>Ungültiger Typ</translation>
    </message>
    <message>
        <source>Name not found</source>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>Index out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Operation not allowed</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Not initialized</source>
        <translation>Nicht initialisiert</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>No translator found</source>
        <translation>Kein Übersetzer für das Format gefunden</translation>
    </message>
</context>
<context>
    <name>TranslatorSavePanel</name>
    <message>
        <source>Translator Settings</source>
        <translation>Einstellungen des Formats</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
</context>
<context>
    <name>ValueSource</name>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>upper bound</source>
        <translation>obere Schranke</translation>
    </message>
    <message>
        <source>lower bound</source>
        <translation>untere Schranke</translation>
    </message>
    <message>
        <source>given record</source>
        <translation>vorgegebener Datensatz</translation>
    </message>
    <message>
        <source>value of the original table</source>
        <translation>Wert der ursprünglichen Tabelle</translation>
    </message>
    <message>
        <source>source not recorded</source>
        <translation>Quelle nicht verzeichnet</translation>
    </message>
    <message>
        <source>another compilation than the original table&apos;s</source>
        <translation>eine andere Sammlung als die der ursprünglichen Tabelle</translation>
    </message>
    <message>
        <source>on another scale than the original table&apos;s</source>
        <translation>auf einer anderen Skala als die ursprüngliche Tabelle</translation>
    </message>
    <message>
        <source>most abundant isotope</source>
        <translation>häufigstes Isotop</translation>
    </message>
    <message>
        <source>most stable isotope</source>
        <translation>stabilstes Isotop</translation>
    </message>
    <message>
        <source>isotope mass</source>
        <translation>Isotopenmasse</translation>
    </message>
    <message>
        <source>the isotope of its neutron data</source>
        <translation>das Isotop seiner Neutronendaten</translation>
    </message>
    <message>
        <source>neutron data after Rauch and Waschkowski 2003</source>
        <translation>Neutronendaten nach Rauch und Waschkowski 2003</translation>
    </message>
    <message>
        <source>crystal structures after Ashcroft and Mermin</source>
        <translation>Kristallstrukturen nach Ashcroft und Mermin</translation>
    </message>
    <message>
        <source>Allred-Rochow electronegativity</source>
        <translation>Elektronegativität nach Allred-Rochow</translation>
    </message>
    <message>
        <source>gas at 0 C and 1 atm</source>
        <translation>Gas bei 0 °C und 1 atm</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>no value in the references</source>
        <translation>kein Wert in den Quellen</translation>
    </message>
    <message>
        <source>the references give a metal&apos;s conductivity for this insulator</source>
        <translation>die Quellen geben für diesen Isolator die Leitfähigkeit eines Metalls an</translation>
    </message>
    <message>
        <source>c/a and b/a exchanged to the standard setting</source>
        <translation>c/a und b/a zur Standardaufstellung getauscht</translation>
    </message>
    <message>
        <source>derived</source>
        <translation>abgeleitet</translation>
    </message>
    <message>
        <source>atomic mass / density</source>
        <translation>Atommasse / Dichte</translation>
    </message>
    <message>
        <source>mean of ionization energy and electron affinity from Blue Obelisk Data Repository 10 (bodr)</source>
        <translation>Mittel aus Ionisierungsenergie und Elektronenaffinität aus dem Blue Obelisk Data Repository 10 (bodr)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>estimate, from periodic-table-data-complete 1.1.0 (npm)</source>
        <translation>Schätzung, aus periodic-table-data-complete 1.1.0 (npm)</translation>
    </message>
    <message>
        <source>between Pr and Pm on the same scale</source>
        <translation>zwischen Pr und Pm auf derselben Skala</translation>
    </message>
</context>
<context>
    <name>ValueText</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>Spuren</translation>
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
        <translation>g/l</translation>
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
