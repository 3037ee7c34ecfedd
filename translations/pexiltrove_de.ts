<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../host/about_dialog.cpp" line="+16"/>
        <source>About Pexiltrove</source>
        <translation>Über Pexiltrove</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pexiltrove — Image Studio</source>
        <translation>Pexiltrove — Bildstudio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Images stay on this device.</source>
        <translation>Bilder bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AlignmentPad</name>
    <message>
        <location filename="../app/editor/ui/inspector/alignment_pad.cpp" line="+45"/>
        <source>Align left top</source>
        <translation>Links oben ausrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Align left middle</source>
        <translation>Links mittig ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align left bottom</source>
        <translation>Links unten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align center top</source>
        <translation>Mittig oben ausrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Align center middle</source>
        <translation>Zentriert ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align center bottom</source>
        <translation>Mittig unten ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right top</source>
        <translation>Rechts oben ausrichten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Align right middle</source>
        <translation>Rechts mittig ausrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align right bottom</source>
        <translation>Rechts unten ausrichten</translation>
    </message>
</context>
<context>
    <name>AnnotationCodec</name>
    <message>
        <location filename="../app/editor/data/annotation_codec.cpp" line="+25"/>
        <source>Annotation %1: %2</source>
        <translation>Markierung %1: %2</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>“%1” must hold numbers.</source>
        <translation>„%1“ muss Zahlen enthalten.</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>“%1” holds a number out of range.</source>
        <translation>„%1“ enthält eine Zahl außerhalb des Bereichs.</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>“%1” must be [x, y].</source>
        <translation>„%1“ muss [x, y] sein.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>“%1” is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <location line="-79"/>
        <location filename="../app/editor/objects/object_io.cpp" line="+16"/>
        <source>“%1” must be a number above 0, at most %2.</source>
        <translation>„%1“ muss eine Zahl über 0 und höchstens %2 sein.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>“%1” must be true or false.</source>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/object_io.cpp" line="+5"/>
        <source>“%1” must be a number from %2 to %3.</source>
        <translation>„%1“ muss eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>“number” must be a whole number from 1 to 9999.</source>
        <translation>„number“ muss eine ganze Zahl von 1 bis 9999 sein.</translation>
    </message>
    <message>
        <location filename="../app/editor/data/annotation_codec.cpp" line="-49"/>
        <source>“color” must be #RRGGBB.</source>
        <translation>„color“ muss #RRGGBB sein.</translation>
    </message>
    <message>
        <location line="+283"/>
        <source>The annotations are not valid JSON.</source>
        <translation>Die Markierungen sind kein gültiges JSON.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The annotations must be a JSON array.</source>
        <translation>Die Markierungen müssen ein JSON-Array sein.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>More than %1 annotations.</source>
        <translation>Mehr als %1 Markierungen.</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>“%1” must be [x, y, w, h].</source>
        <translation>„%1“ muss [x, y, w, h] sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+193"/>
        <source>“%1” must be a list of [x, y].</source>
        <translation>„%1“ muss eine Liste von [x, y] sein.</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+193"/>
        <source>“%1” holds more than %2 points.</source>
        <translation>„%1“ enthält mehr als %2 Punkte.</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>“%1” must be a text.</source>
        <translation>„%1“ muss ein Text sein.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>“%1” must be %2.</source>
        <translation>„%1“ muss %2 sein.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+130"/>
        <source>“%1” must not have a negative width or height.</source>
        <translation>„%1“ darf keine negative Breite oder Höhe haben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” is longer than %2 characters.</source>
        <translation>„%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The annotations begin with a byte-order mark: save them as UTF-8 without one.</source>
        <translation>Die Markierungen beginnen mit einer Bytereihenfolge-Marke: speichere sie als UTF-8 ohne sie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>it must be an object.</source>
        <translation>Sie muss ein Objekt sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>“kind” is missing.</source>
        <translation>„kind“ fehlt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>“kind” must be a text, such as “arrow”.</source>
        <translation>„kind“ muss ein Text sein, etwa „arrow“.</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/callout.cpp" line="+72"/>
        <location line="+21"/>
        <source>It has “text” or a “number”, not both.</source>
        <translation>Es hat „text“ oder eine „number“, nicht beides.</translation>
    </message>
</context>
<context>
    <name>AnnotationLayer</name>
    <message>
        <location filename="../app/editor/ui/canvas/annotation_layer.cpp" line="+32"/>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location line="+387"/>
        <source>Text on the picture</source>
        <translation>Text auf dem Bild</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Bring forward</source>
        <translation>Nach vorn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../host/app_delegate.cpp" line="+26"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Pexiltrove</source>
        <translation>Über Pexiltrove</translation>
    </message>
</context>
<context>
    <name>AppearanceSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/appearance_section.cpp" line="+23"/>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shadow details</source>
        <translation>Schattendetails</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shadow follows the image</source>
        <translation>Schatten folgt dem Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follows the image</source>
        <translation>Folgt dem Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For cut-outs and logos: needs no window frame and a corner radius of 0.</source>
        <translation>Für Freisteller und Logos: ohne Fensterrahmen und mit Eckenradius 0.</translation>
    </message>
</context>
<context>
    <name>BackgroundSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/background_section.cpp" line="+28"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture</source>
        <extracomment>Background kinds: colours, a chosen picture, or the image itself blurred.</extracomment>
        <translation>Foto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blurred</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose picture…</source>
        <translation>Foto wählen …</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dim</source>
        <extracomment>A slider: how much the blurred image behind the card is darkened.</extracomment>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gradient</source>
        <extracomment>Background fills: a gradient of two colours, one solid colour, or none.</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as PNG to preserve transparency.</source>
        <translation>Als PNG exportieren, um die Transparenz zu erhalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From</source>
        <extracomment>The gradient&apos;s first and second colour.</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reverse gradient</source>
        <translation>Verlauf umkehren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colors from image</source>
        <translation>Farben aus dem Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A gradient of the picture&apos;s own colour, or its plain margin continued</source>
        <translation>Ein Verlauf aus der Farbe des Bildes oder sein schlichter Rand, fortgesetzt</translation>
    </message>
</context>
<context>
    <name>BatchDialog</name>
    <message>
        <location filename="../app/editor/ui/export/batch_dialog.cpp" line="+45"/>
        <location line="+5"/>
        <source>Apply to images</source>
        <translation>Auf Bilder anwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each image gets the current look, framed as a new image would be.</source>
        <translation>Jedes Bild erhält den aktuellen Look und wird wie ein neues Bild eingepasst.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add images…</source>
        <translation>Bilder hinzufügen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Images that failed</source>
        <translation>Fehlgeschlagene Bilder</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+258"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-256"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show folder</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>Open them together in the editor, side by side, each a card of the current look</source>
        <translation>Gemeinsam im Editor öffnen, nebeneinander, jedes als Karte im aktuellen Look</translation>
    </message>
    <message>
        <location line="-151"/>
        <source>Screenshots of a page scrolled between them, in order from the top: joined where they overlap</source>
        <translation>Bildschirmfotos einer Seite, zwischen denen gescrollt wurde, von oben nach unten: dort verbunden, wo sie sich überlappen</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%1 of %n images…</source>
        <comment>progress</comment>
        <translation>
            <numerusform>%1 von %n Bild …</numerusform>
            <numerusform>%1 von %n Bildern …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+99"/>
        <source>%n images</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>image.png</source>
        <translation>bild.png</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Named like %1; a name already taken gets “-2”.</source>
        <translation>Benannt wie %1; ein schon vergebener Name erhält „-2“.</translation>
    </message>
    <message numerus="yes">
        <location line="+53"/>
        <source>%n images would replace files in this folder.</source>
        <translation>
            <numerusform>%n Bild würde eine Datei in diesem Ordner ersetzen.</numerusform>
            <numerusform>%n Bilder würden Dateien in diesem Ordner ersetzen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+34"/>
        <source>0 of %n images…</source>
        <comment>progress</comment>
        <translation>
            <numerusform>0 von %n Bild …</numerusform>
            <numerusform>0 von %n Bildern …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+48"/>
        <source>Cancelled: %1 of %n images written to %2.</source>
        <translation>
            <numerusform>Abgebrochen: %1 von %n Bild nach %2 geschrieben.</numerusform>
            <numerusform>Abgebrochen: %1 von %n Bildern nach %2 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 of %n images written to %2.</source>
        <translation>
            <numerusform>%1 von %n Bild nach %2 geschrieben.</numerusform>
            <numerusform>%1 von %n Bildern nach %2 geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source> %n could not be composed:</source>
        <translation>
            <numerusform> %n konnte nicht gestaltet werden:</numerusform>
            <numerusform> %n konnten nicht gestaltet werden:</numerusform>
        </translation>
    </message>
    <message>
        <location line="-144"/>
        <source>1 image</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Or one picture of them:</source>
        <translation>Oder ein Bild aus allen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stitched page</source>
        <translation>Zusammengesetzte Seite</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>At most %1 images side by side</source>
        <translation>Höchstens %1 Bilder nebeneinander</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save images to</source>
        <translation>Bilder speichern in</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 image would replace a file in this folder.</source>
        <translation>1 Bild würde eine Datei in diesem Ordner ersetzen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep both gives the new images names of their own.</source>
        <translation>„Beide behalten“ gibt den neuen Bildern eigene Namen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This folder cannot be made: choose another.</source>
        <translation>Dieser Ordner kann nicht angelegt werden: Wähle einen anderen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Stopping…</source>
        <translation>Wird angehalten …</translation>
    </message>
    <message>
        <location line="+32"/>
        <source> 1 could not be composed:</source>
        <translation> 1 konnte nicht gestaltet werden:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-304"/>
        <location line="+314"/>
        <source>Start again</source>
        <translation>Erneut starten</translation>
    </message>
</context>
<context>
    <name>BorderSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/border_section.cpp" line="+18"/>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Border width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Border color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
</context>
<context>
    <name>CanvasOverlays</name>
    <message>
        <location filename="../app/editor/ui/canvas/canvas_overlays.cpp" line="+39"/>
        <source>Working</source>
        <translation>Wird verarbeitet</translation>
    </message>
</context>
<context>
    <name>CanvasSizeSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/canvas_size_section.cpp" line="+29"/>
        <source>Canvas size</source>
        <translation>Leinwandgröße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A format for wherever you share.</source>
        <translation>Ein Format für jeden Ort, an dem du teilst.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>For where it goes</source>
        <translation>Für den Zielort</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Swap dimensions</source>
        <translation>Maße tauschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your sizes</source>
        <translation>Deine Größen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep this size…</source>
        <translation>Diese Größe behalten …</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Pixels · %1 to %2 per side</source>
        <translation>Pixel · %1 bis %2 je Seite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep this size</source>
        <translation>Diese Größe behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name the size:</source>
        <translation>Benenne die Größe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CanvasStage</name>
    <message>
        <location filename="../app/editor/ui/canvas/canvas_stage.cpp" line="+59"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>ChangeName</name>
    <message>
        <location filename="../app/editor/model/editor_settings.h" line="+35"/>
        <location line="+2"/>
        <location line="+62"/>
        <source>Canvas size</source>
        <translation>Leinwandgröße</translation>
    </message>
    <message>
        <location line="-60"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+44"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+22"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+2"/>
        <location line="+50"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>Image layout</source>
        <translation>Bildanordnung</translation>
    </message>
    <message>
        <location filename="../app/editor/model/change_name.cpp" line="+26"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <location filename="../app/editor/privacy/codes.cpp" line="+29"/>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Micro QR code</source>
        <translation>Micro-QR-Code</translation>
    </message>
</context>
<context>
    <name>ColorField</name>
    <message>
        <location filename="../app/editor/ui/controls/studio_field.cpp" line="+228"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>CompositionExport</name>
    <message>
        <location filename="../app/editor/render/composition_export.cpp" line="+144"/>
        <source>Choose a scale of 1×, 2× or 3×.</source>
        <translation>Wähle den Maßstab 1×, 2× oder 3×.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose a WebP quality from 1 to 100.</source>
        <translation>Wähle eine WebP-Qualität von 1 bis 100.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose a JPEG quality from 1 to 100.</source>
        <translation>Wähle eine JPEG-Qualität von 1 bis 100.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>WebP images can be at most %1 pixels a side: choose a smaller scale, or PNG or JPEG.</source>
        <translation>WebP-Bilder haben höchstens %1 Pixel je Seite: Wähle einen kleineren Maßstab oder PNG bzw. JPEG.</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <location filename="../app/editor/ui/canvas/crop_overlay.cpp" line="+45"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrow keys move the kept part; with Ctrl they size it. Enter finishes.</source>
        <translation>Pfeiltasten verschieben den behaltenen Teil, mit Strg ändern sie seine Größe. Eingabe beendet.</translation>
    </message>
</context>
<context>
    <name>CropSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/crop_section.cpp" line="+25"/>
        <source>Crop &amp; rotate</source>
        <translation>Zuschneiden &amp; drehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your original image is always preserved.</source>
        <translation>Dein Originalbild bleibt immer erhalten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crop on canvas</source>
        <translation>Auf der Leinwand zuschneiden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>90° left</source>
        <translation>90° links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>90° right</source>
        <translation>90° rechts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore original framing</source>
        <translation>Originalausschnitt wiederherstellen</translation>
    </message>
</context>
<context>
    <name>DesktopMediaComposer</name>
    <message>
        <location filename="../app_media/desktop_media_composer.cpp" line="+27"/>
        <source>Pexiltrove project</source>
        <translation>Pexiltrove-Projekt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pexiltrove style</source>
        <translation>Pexiltrove-Stil</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This style is damaged or has invalid settings.</source>
        <translation>Dieser Stil ist beschädigt oder hat ungültige Einstellungen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 image</source>
        <comment>PNG image, JPEG image, …</comment>
        <translation>%1-Bild</translation>
    </message>
</context>
<context>
    <name>DesktopWindowController</name>
    <message>
        <location filename="../app_media/desktop_window_controller.cpp" line="+15"/>
        <source>%1 — Pexiltrove</source>
        <comment>window title: document — app</comment>
        <translation>%1 — Pexiltrove</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pexiltrove — Image Studio</source>
        <translation>Pexiltrove — Bildstudio</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <location filename="../app/editor/ui/canvas/canvas_overlays.h" line="+17"/>
        <source>Drop to replace your image</source>
        <translation>Ablegen, um dein Bild zu ersetzen</translation>
    </message>
</context>
<context>
    <name>EditorCanvas</name>
    <message>
        <location filename="../app/editor/ui/canvas/editor_canvas.cpp" line="+59"/>
        <source>Drag the finished picture to another app or a folder</source>
        <translation>Ziehe das fertige Bild in eine andere App oder einen Ordner</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag out</source>
        <translation>Herausziehen</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>CANVAS</source>
        <translation>LEINWAND</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>On your device. Always.</source>
        <translation>Auf deinem Gerät. Immer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fit</source>
        <extracomment>Zoom the preview so that the whole canvas fits.</extracomment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Actual pixels</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Free</source>
        <extracomment>The shapes a crop on the canvas can keep: any, the picture&apos;s own, or a ratio.</extracomment>
        <translation>Frei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Crop shape</source>
        <translation>Zuschnittform</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <location filename="../app/editor/ui/command_table.cpp" line="+18"/>
        <source>Import…</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project…</source>
        <translation>Projekt öffnen …</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import style…</source>
        <translation>Stil importieren …</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Apply to images…</source>
        <translation>Auf Bilder anwenden …</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save project…</source>
        <translation>Projekt speichern …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save style…</source>
        <translation>Stil speichern …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paste beside</source>
        <translation>Daneben einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Crop on canvas</source>
        <translation>Auf der Leinwand zuschneiden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy redacted</source>
        <translation>Geschwärzt kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open sample image</source>
        <translation>Beispielbild öffnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Take screenshot…</source>
        <translation>Bildschirmfoto aufnehmen …</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Find private things…</source>
        <translation>Private Dinge finden…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset all styling</source>
        <translation>Gestaltung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../app/editor/ui/editor_commands.cpp" line="+117"/>
        <source>St&amp;yles</source>
        <translation>St&amp;ile</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>EditorDi</name>
    <message>
        <location filename="../app/shell/editor_di.cpp" line="+31"/>
        <source>The open and save panels are not available.</source>
        <translation>Die Dialoge zum Öffnen und Speichern sind nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>EditorFiles</name>
    <message>
        <location filename="../app/editor/state/editor_files.cpp" line="+67"/>
        <source>Full-resolution PNG copied to clipboard.</source>
        <translation>PNG in voller Auflösung in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full-resolution PNG copied to clipboard. No clipboard manager is running: it can be pasted while Pexiltrove stays open.</source>
        <translation>PNG in voller Auflösung in die Zwischenablage kopiert. Es läuft keine Zwischenablageverwaltung: Einfügen ist möglich, solange Pexiltrove geöffnet bleibt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exported %1 × %2 · %3</source>
        <translation>Exportiert %1 × %2 · %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Untitled</source>
        <comment>the file name offered for a new project</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Project saved · %1</source>
        <translation>Projekt gespeichert · %1</translation>
    </message>
</context>
<context>
    <name>EditorInspector</name>
    <message>
        <location filename="../app/editor/ui/inspector/editor_inspector.cpp" line="+122"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canvas</source>
        <translation>Leinwand</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Inspector</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <location filename="../app/editor/ui/editor_page.cpp" line="+61"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F6 moves between the toolbar, the style library, the preview, the inspector and the status bar.</source>
        <translation>F6 wechselt zwischen Werkzeugleiste, Stilbibliothek, Vorschau, Einstellungen und Statusleiste.</translation>
    </message>
</context>
<context>
    <name>EditorPageCubit</name>
    <message>
        <location filename="../app/editor/state/editor_page_cubit.cpp" line="+34"/>
        <source>Autosave failed: the session folder is read-only. Use Save project to keep a copy.</source>
        <translation>Automatisches Speichern fehlgeschlagen: Der Sitzungsordner ist schreibgeschützt. Sichere mit „Projekt speichern“ eine Kopie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Autosave failed. Use Save project to keep a copy and check disk space.</source>
        <translation>Automatisches Speichern fehlgeschlagen. Sichere mit „Projekt speichern“ eine Kopie und prüfe den freien Speicherplatz.</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>A picture holds up to %1 objects.</source>
        <translation>Ein Bild fasst höchstens %1 Objekte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This change cannot be kept: %1</source>
        <translation>Diese Änderung kann nicht behalten werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A picture holds up to %1 objects: remove some to redact more.</source>
        <translation>Ein Bild fasst höchstens %1 Objekte: entferne einige, um mehr zu schwärzen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 pieces of private text redacted in %2 boxes: a picture holds up to %3 objects.</source>
        <translation>%1 private Textstellen in %2 Feldern geschwärzt: Ein Bild fasst höchstens %3 Objekte.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>The backdrop picture could not be opened: %1</source>
        <translation>Das Hintergrundfoto konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The picture&apos;s colour profile could not be read: its colours are shown as stored.</source>
        <translation>Das Farbprofil des Bildes ließ sich nicht lesen: Seine Farben werden so gezeigt, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Left out objects this version does not know: %1.</source>
        <translation>Ausgelassen: Markierungen, die diese Version nicht kennt: %1.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Replace image</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Arrange images</source>
        <translation>Bilder anordnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Copy an image to the clipboard first.</source>
        <translation>Kopiere zuerst ein Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Backdrop · %1 · %2 × %3</source>
        <translation>Hintergrund · %1 · %2 × %3</translation>
    </message>
    <message>
        <location filename="../app/editor/state/editor_page_state.h" line="+61"/>
        <source>Your next great image starts here.</source>
        <translation>Dein nächstes großartiges Bild beginnt hier.</translation>
    </message>
</context>
<context>
    <name>EditorShots</name>
    <message>
        <location filename="../app/editor/state/editor_shots.cpp" line="+21"/>
        <source>A composition holds up to %1 images.</source>
        <translation>Eine Komposition fasst bis zu %1 Bilder.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These images do not fit in one project: together they would exceed 48 MB.</source>
        <translation>Diese Bilder passen nicht in ein Projekt: Zusammen wären sie größer als 48 MB.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Copy an image to the clipboard first.</source>
        <translation>Kopiere zuerst ein Bild in die Zwischenablage.</translation>
    </message>
    <message numerus="yes">
        <location line="+74"/>
        <source>%n images · %1</source>
        <translation>
            <numerusform>%n Bild · %1</numerusform>
            <numerusform>%n Bilder · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorStyles</name>
    <message>
        <location filename="../app/editor/state/editor_styles.cpp" line="+30"/>
        <source>Style saved · %1</source>
        <translation>Stil gespeichert · %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Style added · %1</source>
        <translation>Stil hinzugefügt · %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Style exported · %1</source>
        <translation>Stil exportiert · %1</translation>
    </message>
</context>
<context>
    <name>EmptyCanvas</name>
    <message>
        <location filename="../app/editor/ui/canvas/empty_canvas.cpp" line="+82"/>
        <source>Make every image
worth sharing.</source>
        <translation>Mach jedes Bild
teilenswert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drop a screenshot or photo to get started.</source>
        <translation>Lege ein Bildschirmfoto oder Foto ab, um zu beginnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose an image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Explore with a sample</source>
        <translation>Mit einem Beispiel ausprobieren</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <location filename="../app/editor/ui/export/export_dialog.cpp" line="+138"/>
        <source>Export image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready to share.</source>
        <translation>Bereit zum Teilen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your image, finished beautifully. Full resolution.</source>
        <translation>Dein Bild, schön vollendet. Volle Auflösung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Drag the picture to another app or a folder</source>
        <translation>Ziehe das Bild in eine andere App oder einen Ordner</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>WebP quality</source>
        <translation>WebP-Qualität</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>Copy PNG</source>
        <translation>PNG kopieren</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+2"/>
        <source>Keep wide colour</source>
        <translation>Weiten Farbraum behalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The picture has colours sRGB cannot show: save it in Display P3, its colour profile in the file. Copy PNG stays sRGB.</source>
        <translation>Das Bild hat Farben, die sRGB nicht zeigen kann: Speichere es in Display P3, mit seinem Farbprofil in der Datei. „PNG kopieren“ bleibt sRGB.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>JPEG quality</source>
        <translation>JPEG-Qualität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 × %2 pixels · about %3</source>
        <translation>%1 × %2 Pixel · etwa %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Enlarged %1× — Original size keeps it sharp</source>
        <translation>%1× vergrößert – Originalgröße hält es scharf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enlarged %1× — %2× keeps it sharp</source>
        <translation>%1× vergrößert – %2× hält es scharf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enlarged %1×</source>
        <translation>%1× vergrößert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Smaller file. High quality, with a white transparency base.</source>
        <translation>Kleinere Datei. Hohe Qualität, Transparenz auf weißem Grund.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lossless and smaller than PNG. Preserves transparent backgrounds.</source>
        <translation>Verlustfrei und kleiner als PNG. Erhält transparente Hintergründe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smallest file for the web. Preserves transparent backgrounds.</source>
        <translation>Kleinste Datei fürs Web. Erhält transparente Hintergründe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lossless quality. Preserves transparent backgrounds.</source>
        <translation>Verlustfreie Qualität. Erhält transparente Hintergründe.</translation>
    </message>
</context>
<context>
    <name>ExportQualitySection</name>
    <message>
        <location filename="../app/editor/ui/inspector/export_quality_section.cpp" line="+19"/>
        <source>Export quality</source>
        <translation>Exportqualität</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full resolution, every time</source>
        <translation>Immer in voller Auflösung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exports use your chosen canvas size, regardless of preview zoom. PNG preserves transparency. JPEG uses a white base.</source>
        <translation>Exporte nutzen die gewählte Leinwandgröße, unabhängig vom Vorschau-Zoom. PNG erhält Transparenz. JPEG nutzt einen weißen Grund.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <location filename="../app_core/format_error.cpp" line="+14"/>
        <source>Could not complete this action. Check the file format, folder access and disk space.</source>
        <translation>Diese Aktion konnte nicht abgeschlossen werden. Prüfe Dateiformat, Ordnerzugriff und Speicherplatz.</translation>
    </message>
    <message>
        <location filename="../app_core/io/file_errors.cpp" line="+21"/>
        <source>The file was not found.</source>
        <translation>Die Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This file cannot be read: permission denied.</source>
        <translation>Diese Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This folder is read-only: choose another folder.</source>
        <translation>Dieser Ordner ist schreibgeschützt: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This disk is read-only: choose another folder.</source>
        <translation>Dieses Laufwerk ist schreibgeschützt: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A folder has this name: choose another name.</source>
        <translation>Ein Ordner trägt diesen Namen: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A part of the path is not a folder.</source>
        <translation>Ein Teil des Pfads ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The path loops through symbolic links.</source>
        <translation>Der Pfad führt im Kreis durch symbolische Verknüpfungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your disk quota is used up.</source>
        <translation>Dein Speicherkontingent ist aufgebraucht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The disk has no room for more files.</source>
        <translation>Auf dem Laufwerk ist kein Platz für weitere Dateien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk is full: free some space and try again.</source>
        <translation>Das Laufwerk ist voll: Gib Speicherplatz frei und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disk could not be read.</source>
        <translation>Das Laufwerk konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The disk could not be written.</source>
        <translation>Auf das Laufwerk konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../app_core/io/file_errors.h" line="+22"/>
        <source>This is not a file that can be opened (a pipe, a device or a socket).</source>
        <translation>Dies ist keine Datei, die sich öffnen lässt (eine Pipe, ein Gerät oder ein Socket).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <location filename="../app_core/file_kinds.h" line="+32"/>
        <source>%1   ·   UP TO %2 MB</source>
        <translation>%1   ·   BIS %2 MB</translation>
    </message>
</context>
<context>
    <name>FileProjectStorage</name>
    <message>
        <location filename="../app/editor/data/file_project_storage.cpp" line="+35"/>
        <source>“%1” is a file where the app keeps its folder: move it away, then try again.</source>
        <translation>„%1“ ist eine Datei, wo die App ihren Ordner anlegt: Verschiebe sie und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” cannot be made: its folder is read-only. Make it writable, then try again.</source>
        <translation>„%1“ kann nicht angelegt werden: Der Ordner darüber ist schreibgeschützt. Mach ihn beschreibbar und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>ImageLayoutSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/image_layout_section.cpp" line="+21"/>
        <source>Image layout</source>
        <translation>Bildanordnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit image</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fill frame</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place your image</source>
        <translation>Platziere dein Bild</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill the available space, cropping the edges.</source>
        <translation>Füllt den verfügbaren Platz und beschneidet die Ränder.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the entire image inside your canvas.</source>
        <translation>Zeigt das ganze Bild auf deiner Leinwand.</translation>
    </message>
</context>
<context>
    <name>ImagesSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/images_section.cpp" line="+99"/>
        <location line="+4"/>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Up to six images side by side, each its own card.</source>
        <translation>Bis zu sechs Bilder nebeneinander, jedes als eigene Karte.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Drag an image onto another&apos;s place to move it there</source>
        <translation>Ziehe ein Bild auf den Platz eines anderen, um es dorthin zu verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add image…</source>
        <translation>Bild hinzufügen …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move earlier</source>
        <translation>Nach vorn verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move later</source>
        <translation>Nach hinten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick an image to crop, turn or draw on it.</source>
        <translation>Wähle ein Bild, um es zuzuschneiden, zu drehen oder darauf zu zeichnen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Image %1 · %2 × %3</source>
        <translation>Bild %1 · %2 × %3</translation>
    </message>
</context>
<context>
    <name>KeptSizes</name>
    <message>
        <location filename="../app/editor/data/kept_sizes.cpp" line="+58"/>
        <source>A size needs a name.</source>
        <translation>Eine Größe braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A size&apos;s name can be at most %1 characters long.</source>
        <translation>Der Name einer Größe darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Up to %1 sizes can be kept: remove one first.</source>
        <translation>Es lassen sich bis zu %1 Größen behalten: Entferne zuerst eine.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <location filename="../app_core/limits.h" line="+19"/>
        <source>Choose an image smaller than 32 MB.</source>
        <translation>Wähle ein Bild unter 32 MB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clipboard image exceeds 32 MB.</source>
        <translation>Das Bild in der Zwischenablage ist größer als 32 MB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose an image up to 40 megapixels and 16,000 pixels per side.</source>
        <translation>Wähle ein Bild mit höchstens 40 Megapixeln und 16.000 Pixeln je Seite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project exceeds 48 MB.</source>
        <translation>Das Projekt ist größer als 48 MB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Project exceeds 90 MB.</source>
        <translation>Das Projekt ist größer als 90 MB.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An image in this project is larger than 32 MB.</source>
        <translation>Ein Bild in diesem Projekt ist größer als 32 MB.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is empty.</source>
        <translation>Diese Datei ist leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This kind of image cannot be opened: use a PNG, JPEG or WebP image.</source>
        <translation>Diese Bildart kann nicht geöffnet werden: Verwende ein PNG-, JPEG- oder WebP-Bild.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a Pexiltrove project, not an image: open it as a project.</source>
        <translation>Dies ist ein Pexiltrove-Projekt, kein Bild: öffne es als Projekt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This image is damaged, or it is not a PNG, JPEG or WebP image.</source>
        <translation>Dieses Bild ist beschädigt, oder es ist kein PNG-, JPEG- oder WebP-Bild.</translation>
    </message>
</context>
<context>
    <name>LocalProjectLoader</name>
    <message>
        <location filename="../app/editor/data/local_project_loader.cpp" line="+299"/>
        <source>This is an image, not a Pexiltrove project.</source>
        <translation>Dies ist ein Bild, kein Pexiltrove-Projekt.</translation>
    </message>
</context>
<context>
    <name>LookTile</name>
    <message>
        <location filename="../app/editor/ui/rail/look_tile.cpp" line="+143"/>
        <source>%1 background</source>
        <comment>a colour preset&apos;s accessible name</comment>
        <translation>Hintergrund %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 style</source>
        <comment>a saved style&apos;s accessible name</comment>
        <translation>Stil %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <comment>file name: problem</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Damaged: %1</source>
        <translation>Beschädigt: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default for new images</source>
        <translation>Standard für neue Bilder</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Default</source>
        <extracomment>A badge on the saved style that new images start from.</extracomment>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../host/main_window.cpp" line="+64"/>
        <source>Pexiltrove — Image Studio</source>
        <translation>Pexiltrove — Bildstudio</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../app/shell/entry.cpp" line="+28"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <location filename="../app/editor/ui/number_text.cpp" line="+18"/>
        <source>%</source>
        <comment>percent sign</comment>
        <extracomment>Follows a number: &quot;12%&quot;. German writes &quot;12 %&quot; (a narrow no-break space before the sign).</extracomment>
        <translation>&#x202f;%</translation>
    </message>
</context>
<context>
    <name>ObjectKinds</name>
    <message>
        <location filename="../app/editor/objects/boxes.cpp" line="+64"/>
        <location line="+9"/>
        <location line="+1"/>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+16"/>
        <location line="+1"/>
        <location filename="../app/editor/objects/spotlight.cpp" line="+120"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+24"/>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/callout.cpp" line="+65"/>
        <source>Callout: %1</source>
        <translation>Sprechblase: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Callout %1</source>
        <translation>Sprechblase %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+1"/>
        <source>Callout</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/lines.cpp" line="+94"/>
        <location line="+8"/>
        <location line="+1"/>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+14"/>
        <location line="+1"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/loupe.cpp" line="+204"/>
        <location line="+5"/>
        <location line="+1"/>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/pen.cpp" line="+65"/>
        <location line="+5"/>
        <location line="+1"/>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/redact.cpp" line="+30"/>
        <location line="+5"/>
        <source>Redaction</source>
        <translation>Schwärzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redact</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/spotlight.cpp" line="-9"/>
        <location line="+5"/>
        <location line="+1"/>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/step.cpp" line="+78"/>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbered step</source>
        <translation>Nummerierter Schritt</translation>
    </message>
    <message>
        <location filename="../app/editor/objects/text.cpp" line="+61"/>
        <source>Text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With a background</source>
        <translation>Mit Hintergrund</translation>
    </message>
</context>
<context>
    <name>ObjectsSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/objects_section.cpp" line="+27"/>
        <location line="+7"/>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Drawn over the picture, in order: the last is on top.</source>
        <translation>Über das Bild gezeichnet, der Reihe nach: das letzte liegt oben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing drawn yet: pick a tool beside the picture.</source>
        <translation>Noch nichts gezeichnet: Wähle ein Werkzeug neben dem Bild.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Bring forward</source>
        <translation>Nach vorn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PageStitch</name>
    <message>
        <location filename="../app/editor/render/page_stitch.cpp" line="+123"/>
        <source>Choose two or more shots of the page to stitch.</source>
        <translation>Wähle zwei oder mehr Bildschirmfotos der Seite zum Zusammensetzen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shot %1 is %2 × %3 pixels and the first %4 × %5: the shots of a page are all the same size.</source>
        <translation>Bildschirmfoto %1 ist %2 × %3 Pixel groß, das erste %4 × %5: Die Bildschirmfotos einer Seite sind alle gleich groß.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Shot %1 fits the one before it at %2 places: the page repeats itself there, so where it joins cannot be told. Take the shots so that each overlaps the one before where the page does not repeat.</source>
        <translation>Bildschirmfoto %1 passt an %2 Stellen zum vorigen: Die Seite wiederholt sich dort, daher lässt sich nicht sagen, wo es anschließt. Nimm die Bildschirmfotos so auf, dass jedes das vorige dort überlappt, wo sich die Seite nicht wiederholt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shot %1 shares only rows that are all alike with the one before it (blank ones, say), so where it joins cannot be told. Take the shots so that each overlaps the one before where something is drawn.</source>
        <translation>Bildschirmfoto %1 hat mit dem vorigen nur Zeilen gemeinsam, die alle gleich sind (etwa leere), daher lässt sich nicht sagen, wo es anschließt. Nimm die Bildschirmfotos so auf, dass jedes das vorige dort überlappt, wo etwas zu sehen ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shot %1 does not overlap the one before it: take the shots so that each shows part of the one before.</source>
        <translation>Bildschirmfoto %1 überlappt nicht mit dem davor: Nimm die Bildschirmfotos so auf, dass jedes einen Teil des vorigen zeigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The stitched page would be %1 × %2 pixels: stitch fewer shots (at most 40 megapixels and 16,000 pixels a side).</source>
        <translation>Die zusammengesetzte Seite wäre %1 × %2 Pixel groß: Setze weniger Bildschirmfotos zusammen (höchstens 40 Megapixel und 16.000 Pixel je Seite).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The stitched page would be larger than 32 MB: stitch fewer shots.</source>
        <translation>Die zusammengesetzte Seite wäre größer als 32 MB: Setze weniger Bildschirmfotos zusammen.</translation>
    </message>
</context>
<context>
    <name>PageViewState</name>
    <message>
        <location filename="../app/editor/ui/page_view_state.cpp" line="+14"/>
        <source>Untitled composition</source>
        <translation>Unbenannte Komposition</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>transparent</source>
        <comment>background</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gradient</source>
        <comment>background</comment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solid</source>
        <comment>background</comment>
        <translation>einfarbig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on a %2 × %3 canvas, %4 background, padding %5, corners %6, shadow %7</source>
        <translation>%1 auf einer Leinwand von %2 × %3, Hintergrund %4, Innenabstand %5, Ecken %6, Schatten %7</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, window frame titled %1</source>
        <translation>, Fensterrahmen mit dem Titel %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, browser frame at %1</source>
        <translation>, Browserrahmen mit der Adresse %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, phone frame</source>
        <translation>, Telefonrahmen</translation>
    </message>
</context>
<context>
    <name>PaletteStrip</name>
    <message>
        <location filename="../app/editor/ui/palette_strip.cpp" line="+60"/>
        <source>PALETTES</source>
        <translation>PALETTEN</translation>
    </message>
</context>
<context>
    <name>PexiltroveBootstrap</name>
    <message>
        <location filename="../app/shell/pexiltrove_bootstrap.cpp" line="+88"/>
        <source>Local storage is unavailable.</source>
        <translation>Der lokale Speicher ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>PresetRail</name>
    <message>
        <location filename="../app/editor/ui/rail/preset_rail.cpp" line="+83"/>
        <location line="+10"/>
        <source>Style library</source>
        <translation>Stilbibliothek</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Find your finishing touch.</source>
        <translation>Finde den letzten Schliff.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your styles</source>
        <translation>Deine Stile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save style…</source>
        <translation>Stil speichern …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current look as a style</source>
        <translation>Den aktuellen Look als Stil speichern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Save a look to use it again on any image. Drop a style file here to add it.</source>
        <translation>Speichere einen Look, um ihn für jedes Bild wiederzuverwenden. Lege hier eine Stildatei ab, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Private by design</source>
        <translation>Privat von Grund auf</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Apply</source>
        <extracomment>In a saved style&apos;s menu: give the current image this style.</extracomment>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Update to current look</source>
        <extracomment>In a saved style&apos;s menu: the style takes the look the editor shows now.</extracomment>
        <translation>Mit aktuellem Look aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Style updated · %1</source>
        <translation>Stil aktualisiert · %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style duplicated · %1</source>
        <translation>Stil dupliziert · %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export…</source>
        <extracomment>In a saved style&apos;s menu: save the style as a file to share.</extracomment>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use as default for new images</source>
        <translation>Als Standard für neue Bilder verwenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New images start from “%1”</source>
        <translation>Neue Bilder beginnen mit „%1“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New images keep the current look</source>
        <translation>Neue Bilder behalten den aktuellen Look</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Move earlier</source>
        <extracomment>In a saved style&apos;s menu: move it one place up the list.</extracomment>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move later</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
    <message>
        <location filename="../app/editor/ui/rail/style_name_dialog.cpp" line="+16"/>
        <source>Save style</source>
        <translation>Stil speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name the style:</source>
        <translation>Name des Stils:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style %1</source>
        <translation>Stil %1</translation>
    </message>
    <message>
        <location filename="../app/editor/ui/rail/preset_rail.cpp" line="+19"/>
        <source>Rename style</source>
        <translation>Stil umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Style renamed · %1</source>
        <translation>Stil umbenannt · %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Style deleted · %1</source>
        <translation>Stil gelöscht · %1</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Style added · %1</source>
        <translation>Stil hinzugefügt · %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n styles added</source>
        <translation>
            <numerusform>%n Stil hinzugefügt</numerusform>
            <numerusform>%n Stile hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Delete style</source>
        <translation>Stil löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the style “%1”?</source>
        <translation>Den Stil „%1“ löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Its file goes to the trash, where you can get it back.</source>
        <translation>Seine Datei kommt in den Papierkorb, aus dem du sie zurückholen kannst.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>Privacy</name>
    <message>
        <location filename="../app/editor/privacy/findings.cpp" line="+16"/>
        <source>It holds a Wi-Fi password</source>
        <translation>Er enthält ein WLAN-Passwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It holds a sign-in code&apos;s secret</source>
        <translation>Er enthält das Geheimnis eines Anmeldecodes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It holds private text: %1</source>
        <translation>Er enthält privaten Text: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
</context>
<context>
    <name>PrivateText</name>
    <message>
        <location filename="../app/editor/text/private_text.cpp" line="+324"/>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link with a password or token</source>
        <translation>Link mit Passwort oder Token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key or token</source>
        <translation>Schlüssel oder Token</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Card number</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Private key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password or secret</source>
        <translation>Passwort oder Geheimnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of your words</source>
        <translation>Eines Ihrer Wörter</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <location filename="../app/theme/progress_ring.cpp" line="+19"/>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>ProjectComposer</name>
    <message>
        <location filename="../app/editor/data/project_composer.h" line="+26"/>
        <source>Another Pexiltrove window is keeping the session: changes here are not saved automatically.</source>
        <translation>Ein anderes Pexiltrove-Fenster führt die Sitzung: Änderungen hier werden nicht automatisch gespeichert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The session folder is read-only: work will not be kept. Use Save project.</source>
        <translation>Der Sitzungsordner ist schreibgeschützt: Die Arbeit wird nicht behalten. Nutze „Projekt speichern“.</translation>
    </message>
    <message>
        <location filename="../app/editor/data/project_composer.cpp" line="+43"/>
        <source>%1 The previous session was kept as %2.</source>
        <comment>%1: why the session could not be opened</comment>
        <translation>%1 Die vorige Sitzung wurde als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>ProjectLoader</name>
    <message>
        <location filename="../app/editor/data/local_project_loader.cpp" line="-268"/>
        <source>Unsupported Pexiltrove project version.</source>
        <translation>Nicht unterstützte Version des Pexiltrove-Projekts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project is damaged or has invalid settings.</source>
        <translation>Dieses Projekt ist beschädigt oder hat ungültige Einstellungen.</translation>
    </message>
    <message>
        <location line="+267"/>
        <source>It begins with a byte-order mark.</source>
        <translation>Es beginnt mit einer Bytereihenfolge-Marke.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Image %1: </source>
        <translation>Bild %1: </translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <location filename="../app_media/qt_file_dialogs.cpp" line="+38"/>
        <source>Import image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose backdrop picture</source>
        <translation>Hintergrundfoto wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export style</source>
        <translation>Stil exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import style</source>
        <translation>Stil importieren</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <location filename="../app/shell/quit_guard.cpp" line="+25"/>
        <source>Quit Pexiltrove</source>
        <translation>Pexiltrove beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save project…</source>
        <translation>Projekt speichern …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/shell/quit_guard.h" line="+32"/>
        <source>Your latest changes are not saved.</source>
        <translation>Deine letzten Änderungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session could not keep them. Save them as a project, or quit without saving.</source>
        <translation>Die Sitzung konnte sie nicht behalten. Speichere sie als Projekt oder beende ohne Speichern.</translation>
    </message>
</context>
<context>
    <name>ScreenshotPortal</name>
    <message>
        <location filename="../app_media/screenshot_portal.h" line="+33"/>
        <source>No screenshot service answered: the desktop&apos;s screenshot portal (xdg-desktop-portal) is not running.</source>
        <translation>Kein Bildschirmfoto-Dienst hat geantwortet: Das Bildschirmfoto-Portal der Arbeitsumgebung (xdg-desktop-portal) läuft nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The desktop could not take the screenshot.</source>
        <translation>Die Arbeitsumgebung konnte das Bildschirmfoto nicht aufnehmen.</translation>
    </message>
</context>
<context>
    <name>SourceCard</name>
    <message>
        <location filename="../app/editor/ui/rail/source_card.cpp" line="+48"/>
        <source>SOURCE IMAGE</source>
        <translation>QUELLBILD</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Replace image</source>
        <translation>Bild ersetzen</translation>
    </message>
</context>
<context>
    <name>StartupCubit</name>
    <message>
        <location filename="../startup_core/startup_cubit.h" line="+39"/>
        <source>Could not open local storage. Check available disk space and try again.</source>
        <translation>Der lokale Speicher konnte nicht geöffnet werden. Prüfe den freien Speicherplatz und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not open local storage.</source>
        <translation>Der lokale Speicher konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>StartupScreen</name>
    <message>
        <location filename="../app/shell/startup_screen.cpp" line="+28"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <location filename="../app/editor/ui/status_bar.cpp" line="+46"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Images stay on this device</source>
        <translation>Bilder bleiben auf diesem Gerät</translation>
    </message>
</context>
<context>
    <name>StudioField</name>
    <message>
        <location filename="../app/editor/ui/controls/studio_field.h" line="+68"/>
        <source>%1–%2 px</source>
        <translation>%1–%2 px</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use 6 hex digits</source>
        <translation>6 Hex-Ziffern verwenden</translation>
    </message>
</context>
<context>
    <name>StyleBar</name>
    <message>
        <location filename="../app/editor/ui/canvas/style_bar.cpp" line="+38"/>
        <source>Drawing style</source>
        <translation>Zeichenstil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+2"/>
        <source>More colours…</source>
        <translation>Weitere Farben …</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium size</source>
        <translation>Mittelgroß</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Redacted areas are removed from saved files</source>
        <translation>Geschwärzte Stellen werden aus gespeicherten Dateien entfernt</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <location line="+39"/>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+33"/>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Blur the rest</source>
        <translation>Rest weichzeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line to the spot</source>
        <translation>Linie zur Stelle</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Shade</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enlargement</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stroke width</source>
        <translation>Strichstärke</translation>
    </message>
</context>
<context>
    <name>StyleLibrary</name>
    <message>
        <location filename="../app/editor/data/style_codec.cpp" line="+22"/>
        <source>Unsupported Pexiltrove style version.</source>
        <translation>Nicht unterstützte Version des Pexiltrove-Stils.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/editor/data/style_library.cpp" line="+30"/>
        <source>This style is damaged or has invalid settings.</source>
        <translation>Dieser Stil ist beschädigt oder hat ungültige Einstellungen.</translation>
    </message>
    <message>
        <location filename="../app/editor/data/style_library.cpp" line="+20"/>
        <source>%1 is a file, not the styles folder: move it away to keep styles.</source>
        <translation>%1 ist eine Datei, nicht der Ordner für Stile: Verschiebe sie, um Stile zu behalten.</translation>
    </message>
</context>
<context>
    <name>StylePresets</name>
    <message>
        <location filename="../app/editor/model/style_presets.h" line="+29"/>
        <source>Cobalt</source>
        <translation>Kobalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ice</source>
        <extracomment>A colour preset: a pale icy blue.</extracomment>
        <translation>Eis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terracotta</source>
        <translation>Terrakotta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sage</source>
        <extracomment>A colour preset: the grey-green of the herb.</extracomment>
        <translation>Salbei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glacier</source>
        <translation>Gletscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rose</source>
        <extracomment>A colour preset: a soft pink.</extracomment>
        <translation>Rosé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apricot</source>
        <translation>Aprikose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dusk</source>
        <extracomment>A colour preset: the muted violet of evening.</extracomment>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Classic</source>
        <extracomment>A canvas size, 4:3.</extracomment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wide</source>
        <extracomment>A canvas size, 16:9.</extracomment>
        <translation>Breit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square</source>
        <extracomment>A canvas size, 1:1.</extracomment>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portrait</source>
        <extracomment>A canvas size, 4:5 upright.</extracomment>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Story</source>
        <extracomment>A canvas size, 9:16: the tall format of social media stories.</extracomment>
        <translation>Story</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Large</source>
        <extracomment>A canvas size, 4:3 at 2400 × 1800.</extracomment>
        <translation>Groß</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Social card</source>
        <extracomment>A canvas size for where the picture goes: the card a link shows on social media, 1200 × 630.</extracomment>
        <translation>Social-Media-Karte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square post</source>
        <extracomment>A canvas size for where the picture goes: a square post, 1080 × 1080.</extracomment>
        <translation>Quadrat-Beitrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portrait post</source>
        <extracomment>A canvas size for where the picture goes: an upright post, 1080 × 1350.</extracomment>
        <translation>Hochformat-Beitrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wide post</source>
        <extracomment>A canvas size for where the picture goes: a wide post, 1600 × 900.</extracomment>
        <translation>Breiter Beitrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Video thumbnail</source>
        <extracomment>A canvas size for where the picture goes: a video&apos;s thumbnail, 1280 × 720.</extracomment>
        <translation>Video-Vorschaubild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide</source>
        <extracomment>A canvas size for where the picture goes: a presentation slide, 1920 × 1080.</extracomment>
        <translation>Folie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Original</source>
        <extracomment>A canvas size: the picture drawn at its own size, 100 %.</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../app/editor/ui/inspector/canvas_preset_tile.cpp" line="+35"/>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The canvas follows the picture: every pixel drawn as it is</source>
        <translation>Die Leinwand folgt dem Bild: jedes Pixel, wie es ist</translation>
    </message>
</context>
<context>
    <name>StyleShelf</name>
    <message>
        <location filename="../app/editor/state/style_shelf.cpp" line="+134"/>
        <source>A style needs a name.</source>
        <translation>Ein Stil braucht einen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A style name is one line of text, without tabs.</source>
        <translation>Ein Stilname ist eine Zeile Text, ohne Tabulatoren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A style name can be at most %1 characters long.</source>
        <translation>Ein Stilname darf höchstens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 copy</source>
        <comment>the name of a duplicated style</comment>
        <translation>%1 Kopie</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The style could not be moved to the trash.</source>
        <translation>Der Stil konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
</context>
<context>
    <name>Swatch</name>
    <message>
        <location filename="../app/editor/ui/controls/studio_field.cpp" line="-199"/>
        <location line="+1"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>TextCommands</name>
    <message>
        <location filename="../app/editor/ui/text/text_commands.cpp" line="+41"/>
        <source>Reading the text in the picture…</source>
        <translation>Der Text im Bild wird gelesen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading text</source>
        <translation>Text lesen</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Private things</source>
        <translation>Private Dinge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Private things found</source>
        <translation>Gefundene private Dinge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your words, found as private text too (* for any characters, as in *.corp.example):</source>
        <translation>Ihre Wörter, ebenfalls als private Angaben gesucht (* für beliebige Zeichen, wie in *.corp.example):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A word, a phrase or a pattern</source>
        <translation>Ein Wort, eine Wortfolge oder ein Muster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A client&apos;s name, an internal host…</source>
        <translation>Der Name eines Kunden, ein interner Rechner …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your words</source>
        <translation>Ihre Wörter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Redact</source>
        <translation>Schwärzen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Nothing private found in the picture. Add words of your own below to look for them too.</source>
        <translation>Im Bild wurde nichts Privates gefunden. Fügen Sie unten eigene Wörter hinzu, um auch nach ihnen zu suchen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found in the picture. Each one checked gets a redaction (a face a mosaic); redacted areas are removed from saved files.</source>
        <translation>Im Bild gefunden. Jedes angehakte wird geschwärzt (ein Gesicht verpixelt); geschwärzte Bereiche werden aus gespeicherten Dateien entfernt.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Copied: nothing private found to hide.</source>
        <translation>Kopiert: Nichts Privates zum Verbergen gefunden.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Copied with %n private things hidden.</source>
        <translation>
            <numerusform>Kopiert, %n private Angabe verborgen.</numerusform>
            <numerusform>Kopiert, %n private Angaben verborgen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No text found in the picture.</source>
        <translation>Im Bild wurde kein Text gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No text found in the selected box.</source>
        <translation>Im ausgewählten Rahmen wurde kein Text gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Text copied to clipboard.</source>
        <translation>Text in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>TextRecognition</name>
    <message>
        <location filename="../app/editor/text/text_recognition.cpp" line="+99"/>
        <source>This picture is too large to read its text: at most %1 megapixels.</source>
        <translation>Dieses Bild ist zu groß, um seinen Text zu lesen: höchstens %1 Megapixel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading stopped: the picture holds too much that looks like text to read in time.</source>
        <translation>Lesen abgebrochen: Das Bild enthält zu viel, das wie Text aussieht, um es rechtzeitig zu lesen.</translation>
    </message>
</context>
<context>
    <name>ToolStrip</name>
    <message>
        <location filename="../app/editor/ui/canvas/tool_strip.cpp" line="+24"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Drawing tools</source>
        <translation>Zeichenwerkzeuge</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../app/editor/ui/toolbar.cpp" line="+84"/>
        <source>Document title</source>
        <translation>Dokumenttitel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>IMAGE STUDIO</source>
        <translation>BILDSTUDIO</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+1"/>
        <source>Image and project options</source>
        <translation>Bild- und Projektoptionen</translation>
    </message>
</context>
<context>
    <name>WindowFrameSection</name>
    <message>
        <location filename="../app/editor/ui/inspector/window_frame_section.cpp" line="+21"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kind of frame</source>
        <translation>Art des Rahmens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame title</source>
        <translation>Rahmentitel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add a clean desktop window, a browser or a phone to your image.</source>
        <translation>Setze dein Bild in ein schlichtes Fenster, einen Browser oder ein Telefon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appears in the frame above your image.</source>
        <translation>Erscheint im Rahmen über deinem Bild.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appears in the address bar above your image.</source>
        <translation>Erscheint in der Adressleiste über deinem Bild.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The phone turns with your image: upright for a tall one.</source>
        <translation>Das Telefon dreht sich mit deinem Bild: hochkant für ein hohes.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../host/main.cpp" line="+43"/>
        <source>Pexiltrove — Image Studio</source>
        <translation>Pexiltrove — Bildstudio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An image, a .pexiltrove project or a style to open.</source>
        <translation>Ein Bild, ein .pexiltrove-Projekt oder ein Stil zum Öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[FILE...]</source>
        <translation>[DATEI …]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Take a screenshot through the desktop&apos;s screenshot portal and open it.</source>
        <translation>Ein Bildschirmfoto über das Bildschirmfoto-Portal der Arbeitsumgebung aufnehmen und öffnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speak LANGUAGE (de, en, …; pseudo: longer test texts) instead of the system&apos;s. PEXILTROVE_LANG does the same.</source>
        <translation>In SPRACHE statt der Systemsprache sprechen (de, en, …; pseudo: längere Testtexte). PEXILTROVE_LANG bewirkt dasselbe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
</context>
</TS>
