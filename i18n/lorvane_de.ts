<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BusyBanner</name>
    <message>
        <source>Renaming files</source>
        <translation>Dateien werden umbenannt</translation>
    </message>
    <message>
        <source>Opening files</source>
        <translation>Dateien werden geöffnet</translation>
    </message>
    <message>
        <source>Saving covers</source>
        <translation>Cover werden gespeichert</translation>
    </message>
    <message>
        <source>Undoing a run</source>
        <translation>Vorgang wird rückgängig gemacht</translation>
    </message>
    <message>
        <source>Tagging files</source>
        <translation>Tags werden geschrieben</translation>
    </message>
</context>
<context>
    <name>CoverBox</name>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Cover actions</source>
        <translation>Cover-Aktionen</translation>
    </message>
    <message>
        <source>&amp;Set Cover...</source>
        <translation>Cover &amp;festlegen...</translation>
    </message>
    <message>
        <source>Set Cover</source>
        <translation>Cover festlegen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Remove Cover</source>
        <translation>Cover &amp;entfernen</translation>
    </message>
    <message>
        <source>Save Cover &amp;As...</source>
        <translation>Cover speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Keep Each File&apos;s Cover</source>
        <translation>Cover jeder Datei &amp;beibehalten</translation>
    </message>
    <message>
        <source>&amp;Export Covers...</source>
        <translation>Cover e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save Cover As</source>
        <translation>Cover speichern unter</translation>
    </message>
    <message>
        <source>%1 Images (*.%2)</source>
        <translation>%1-Bilder (*.%2)</translation>
    </message>
    <message>
        <source>The cover could not be saved as %1: %2</source>
        <translation>Das Cover konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&lt; remove &gt;</source>
        <translation>&lt; entfernen &gt;</translation>
    </message>
    <message>
        <source>&lt; different &gt;</source>
        <translation>&lt; verschieden &gt;</translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation>&lt; keines &gt;</translation>
    </message>
    <message>
        <source>&lt; unreadable &gt;</source>
        <translation>&lt; unlesbar &gt;</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); it is not saved.</source>
        <translation>Das Cover hat kein bekanntes Bildformat (JPEG, PNG, GIF, BMP, WebP); es wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The cover was not saved: %1</source>
        <translation>Das Cover wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>The picture is larger than 10 MB.</source>
        <translation>Das Bild ist größer als 10 MB.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read (JPEG, PNG, BMP, GIF or WebP).</source>
        <translation>Die Datei ist kein lesbares Bild (JPEG, PNG, BMP, GIF oder WebP).</translation>
    </message>
    <message>
        <source>The path names a device, a pipe or a socket, not a regular file.</source>
        <translation>Der Pfad bezeichnet ein Gerät, eine Pipe oder einen Socket, keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>EmptyListPicture</name>
    <message>
        <source>Drop MP3 files or folders here</source>
        <translation>MP3-Dateien oder Ordner hier ablegen</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Interner Fehler: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>%1 - &quot;%2&quot; in procedure %3 of %4.</source>
        <translation>%1 - „%2“ in Prozedur %3 von %4.</translation>
    </message>
</context>
<context>
    <name>FileListColumns</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tracknumber</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>1 file added.</source>
        <translation>1 Datei hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 files added.</source>
        <translation>%1 Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Loading aborted.</source>
        <translation>Laden abgebrochen.</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Skipped 1 name that is not valid UTF-8.</source>
        <translation>1 Name übersprungen, der kein gültiges UTF-8 ist.</translation>
    </message>
    <message>
        <source>Skipped %1 names that are not valid UTF-8.</source>
        <translation>%1 Namen übersprungen, die kein gültiges UTF-8 sind.</translation>
    </message>
    <message>
        <source>A recovery copy made by another user was left alone: %1</source>
        <translation>Eine Wiederherstellungskopie eines anderen Benutzers wurde nicht angetastet: %1</translation>
    </message>
</context>
<context>
    <name>MpegInfoText</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Joint stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation>Zweikanal</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Yes (ID3v1.0)</source>
        <translation>Ja (ID3v1.0)</translation>
    </message>
    <message>
        <source>Yes (ID3v1.1)</source>
        <translation>Ja (ID3v1.1)</translation>
    </message>
    <message>
        <source>Yes (ID3v2.%1)</source>
        <translation>Ja (ID3v2.%1)</translation>
    </message>
</context>
<context>
    <name>PatternEditorDialog</name>
    <message>
        <source>Add/Edit Pattern</source>
        <translation>Muster hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Tagging Pattern</source>
        <translation>Tag-Muster</translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation>Umbenennungsmuster</translation>
    </message>
    <message>
        <source>Type the pattern; the preview shows what it does.</source>
        <translation>Geben Sie das Muster ein; die Vorschau zeigt, was es bewirkt.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Current File Name:</source>
        <translation>Aktueller Dateiname:</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>Neuer Dateiname:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PatternLegend</name>
    <message>
        <source>Folder separator</source>
        <translation>Ordnertrenner</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Titelnummer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
</context>
<context>
    <name>PatternManagerDialog</name>
    <message>
        <source>Manage Patterns</source>
        <translation>Muster verwalten</translation>
    </message>
    <message>
        <source>Tagging Patterns</source>
        <translation>Tag-Muster</translation>
    </message>
    <message>
        <source>Rename Patterns</source>
        <translation>Umbenennungsmuster</translation>
    </message>
    <message>
        <source>Keep your patterns and choose the one to use.</source>
        <translation>Verwalten Sie Ihre Muster und wählen Sie das zu verwendende aus.</translation>
    </message>
    <message>
        <source>Show Preview »</source>
        <translation>Vorschau anzeigen »</translation>
    </message>
    <message>
        <source>Add New Pattern</source>
        <translation>Neues Muster hinzufügen</translation>
    </message>
    <message>
        <source>Remove Pattern</source>
        <translation>Muster entfernen</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Muster bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>[NONE]</source>
        <translation>[KEINES]</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>S&amp;ubstitutions</source>
        <translation>E&amp;rsetzungen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Hide Preview «</source>
        <translation>Vorschau ausblenden «</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to remove this preset?</source>
        <translation>Möchten Sie diese Mustervorlage wirklich entfernen?</translation>
    </message>
    <message>
        <source>Move/Rename</source>
        <translation>Verschieben/Umbenennen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
</context>
<context>
    <name>PatternPreview</name>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Track n.:</source>
        <translation>Titelnr.:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
</context>
<context>
    <name>PatternRow</name>
    <message>
        <source>Tagging Pattern</source>
        <translation>Tag-Muster</translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation>Umbenennungsmuster</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Add Current Pattern To List</source>
        <translation>Aktuelles Muster zur Liste hinzufügen</translation>
    </message>
</context>
<context>
    <name>RenamePanel</name>
    <message>
        <source>&lt;select a file for preview&gt;</source>
        <translation>&lt;Datei für die Vorschau auswählen&gt;</translation>
    </message>
    <message>
        <source>Preview: none</source>
        <translation>Vorschau: keine</translation>
    </message>
    <message>
        <source>&amp;Delete Empty Folders Left Behind</source>
        <translation>&amp;Zurückbleibende leere Ordner löschen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>&amp;Rename Pattern:</source>
        <translation>&amp;Umbenennungsmuster:</translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation>&amp;Musteroptionen</translation>
    </message>
    <message>
        <source>&amp;Move Renamed Files To Folder:</source>
        <translation>Umbenannte Dateien in Ordner &amp;verschieben:</translation>
    </message>
    <message>
        <source>Move Renamed Files To Folder</source>
        <translation>Umbenannte Dateien in Ordner verschieben</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Do you want to tag selected files?</source>
        <translation>Möchten Sie die Tags der ausgewählten Dateien schreiben?</translation>
    </message>
    <message>
        <source>Confirm tagging process</source>
        <translation>Tag-Vorgang bestätigen</translation>
    </message>
    <message>
        <source>Do you want to rename selected files?</source>
        <translation>Möchten Sie die ausgewählten Dateien umbenennen?</translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation>Umbenennungsvorgang bestätigen</translation>
    </message>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation>Die Protokolldatei des Vorgangs konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.

%2</source>
        <translation>Die Einstellungen konnten nicht in „%1“ geschrieben werden.

%2</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>%1 hours, %2 minutes and %3 seconds</source>
        <translation>%1 Stunden, %2 Minuten und %3 Sekunden</translation>
    </message>
    <message>
        <source>%1 minutes and %2 seconds</source>
        <translation>%1 Minuten und %2 Sekunden</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 files successfully tagged in %2.</source>
        <translation>%1 Dateien in %2 erfolgreich getaggt.</translation>
    </message>
    <message>
        <source>%1 files successfully tagged.</source>
        <translation>%1 Dateien erfolgreich getaggt.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be tagged.</source>
        <translation>%1 Dateien konnten nicht getaggt werden.</translation>
    </message>
    <message>
        <source>%1 files successfully renamed in %2.</source>
        <translation>%1 Dateien in %2 erfolgreich umbenannt.</translation>
    </message>
    <message>
        <source>%1 files successfully renamed.</source>
        <translation>%1 Dateien erfolgreich umbenannt.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be renamed.</source>
        <translation>%1 Dateien konnten nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>%1 files successfully restored in %2.</source>
        <translation>%1 Dateien in %2 erfolgreich wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 files successfully restored.</source>
        <translation>%1 Dateien erfolgreich wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be restored.</source>
        <translation>%1 Dateien konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1 covers successfully saved in %2.</source>
        <translation>%1 Cover in %2 erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>%1 covers successfully saved.</source>
        <translation>%1 Cover erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>%1 covers couldn&apos;t be saved.</source>
        <translation>%1 Cover konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <source>&amp;Artist:</source>
        <translation>&amp;Interpret:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>A&amp;lbum:</source>
        <translation>A&amp;lbum:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Dat&amp;um:</translation>
    </message>
    <message>
        <source>T&amp;rack#:</source>
        <translation>Titeln&amp;r.:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Kommentar:</translation>
    </message>
    <message>
        <source>Gen&amp;re:</source>
        <translation>&amp;Genre:</translation>
    </message>
    <message>
        <source>&amp;Edit Tags Manually</source>
        <translation>Tags ma&amp;nuell bearbeiten</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cover:</source>
        <translation>Cover:</translation>
    </message>
    <message>
        <source>&amp;Get Tags From File Names/Path</source>
        <translation>Tags aus Dateinamen/&amp;Pfad lesen</translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation>&amp;Musteroptionen</translation>
    </message>
    <message>
        <source>&amp;Clear Existing Tags</source>
        <translation>&amp;Vorhandene Tags löschen</translation>
    </message>
    <message>
        <source>...Loading...</source>
        <translation>...Wird geladen...</translation>
    </message>
    <message>
        <source>&lt; default &gt;</source>
        <translation>&lt; unverändert &gt;</translation>
    </message>
    <message>
        <source>&lt; clear &gt;</source>
        <translation>&lt; löschen &gt;</translation>
    </message>
</context>
<context>
    <name>UndoController</name>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation>Die Protokolldatei des Vorgangs konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>UndoTexts</name>
    <message>
        <source>Undo Tagging of %1 Files</source>
        <translation>Tags von %1 Dateien rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Renaming of %1 Files</source>
        <translation>Umbenennen von %1 Dateien rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Edits of %1 Files</source>
        <translation>Bearbeitungen von %1 Dateien rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the Undo of %1 Files</source>
        <translation>Rücknahme für %1 Dateien rückgängig machen</translation>
    </message>
    <message>
        <source>Undo the tagging of %1 files?</source>
        <translation>Tags von %1 Dateien rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo the renaming of %1 files?</source>
        <translation>Umbenennen von %1 Dateien rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo the edits of %1 files?</source>
        <translation>Bearbeitungen von %1 Dateien rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo the undo of %1 files?</source>
        <translation>Rücknahme für %1 Dateien rückgängig machen?</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Tags schreiben</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Bearbeitungen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rücknahme</translation>
    </message>
</context>
<context>
    <name>clsListViewFrontend</name>
    <message>
        <source>File list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Sort by &amp;default</source>
        <translation>&amp;Standardsortierung</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Open In External Player</source>
        <translation>In externem Wiedergabeprogramm öffnen</translation>
    </message>
    <message>
        <source>View MPEG Info...</source>
        <translation>MPEG-Informationen anzeigen...</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to remove this file?</source>
        <translation>Möchten Sie diese Datei wirklich aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Tagging...</source>
        <translation>Tags werden geschrieben...</translation>
    </message>
    <message>
        <source>Tags successfully written to the file.</source>
        <translation>Tags erfolgreich in die Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>Über Lorvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmBusyDialog</name>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Renaming Files...</source>
        <translation>Dateien werden umbenannt...</translation>
    </message>
    <message>
        <source>Moving/Renaming File:</source>
        <translation>Datei wird verschoben/umbenannt:</translation>
    </message>
    <message>
        <source>Saving Covers...</source>
        <translation>Cover werden gespeichert...</translation>
    </message>
    <message>
        <source>Cover Of File:</source>
        <translation>Cover der Datei:</translation>
    </message>
    <message>
        <source>Undoing Run...</source>
        <translation>Vorgang wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Restoring File:</source>
        <translation>Datei wird wiederhergestellt:</translation>
    </message>
    <message>
        <source>Opening Files...</source>
        <translation>Dateien werden geöffnet...</translation>
    </message>
    <message>
        <source>Opening File:</source>
        <translation>Datei wird geöffnet:</translation>
    </message>
    <message>
        <source>Tagging Files...</source>
        <translation>Tags werden geschrieben...</translation>
    </message>
    <message>
        <source>Tagging File:</source>
        <translation>Tags werden geschrieben in Datei:</translation>
    </message>
    <message>
        <source>Back To:</source>
        <translation>Zurück nach:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort process</source>
        <translation>Vorgang abbrechen</translation>
    </message>
    <message>
        <source>Do you want to abort the process?</source>
        <translation>Möchten Sie den Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>frmCoverExport</name>
    <message>
        <source>Export Covers</source>
        <translation>Cover exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Save the cover of each of the %n selected file(s) in the file&apos;s folder.</source>
        <translation>
            <numerusform>Für %n ausgewählte Datei das Cover in ihrem Ordner speichern.</numerusform>
            <numerusform>Für jede der %n ausgewählten Dateien das Cover im Ordner der Datei speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name pattern:</source>
        <translation>&amp;Namensmuster:</translation>
    </message>
    <message>
        <source>Tokens such as %al or %ar take the file&apos;s tags; &quot;.jpg&quot; or &quot;.png&quot; follows the picture&apos;s format. Files of one folder with the same picture save it once.</source>
        <translation>Platzhalter wie %al oder %ar übernehmen die Tags der Datei; „.jpg“ oder „.png“ richtet sich nach dem Format des Bildes. Dateien eines Ordners mit demselben Bild speichern es nur einmal.</translation>
    </message>
    <message>
        <source>&amp;Replace files that already exist</source>
        <translation>&amp;Vorhandene Dateien ersetzen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Following error has occured:</source>
        <translation>Folgender Fehler ist aufgetreten:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmExportTXT</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export MP3 List To TXT</source>
        <translation>MP3-Liste als TXT exportieren</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportieren:</translation>
    </message>
    <message>
        <source>&amp;Selected Files</source>
        <translation>Aus&amp;gewählte Dateien</translation>
    </message>
    <message>
        <source>&amp;Whole List</source>
        <translation>Gesamte &amp;Liste</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Muster:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The pattern list could not be saved: %1</source>
        <translation>Die Musterliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Speichern unter bestätigen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The list could not be exported to %1: %2</source>
        <translation>Die Liste konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>List successfully exported.</source>
        <translation>Liste erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>The list was not exported: %1</source>
        <translation>Die Liste wurde nicht exportiert: %1</translation>
    </message>
</context>
<context>
    <name>frmMPEGInfo</name>
    <message>
        <source>MPEG Info</source>
        <translation>MPEG-Informationen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>BitRate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>SampleRate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Kanalmodus:</translation>
    </message>
    <message>
        <source>ID3v1:</source>
        <translation>ID3v1:</translation>
    </message>
    <message>
        <source>ID3v2:</source>
        <translation>ID3v2:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Möchten Sie Lorvane beenden?</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation>Tag-Modus</translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation>Umbenennungsmodus</translation>
    </message>
    <message>
        <source>All supported files (*.mp3 *.m3u *.m3u8)</source>
        <translation>Alle unterstützten Dateien (*.mp3 *.m3u *.m3u8)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>MP3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>M3U Playlists (*.m3u *.m3u8)</source>
        <translation>M3U-Wiedergabelisten (*.m3u *.m3u8)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add MP3 File(s)</source>
        <translation>MP3-Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Open MP3 File(s)</source>
        <translation>MP3-Datei(en) öffnen</translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder</source>
        <translation>MP3-Dateien aus Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder</source>
        <translation>MP3-Dateien aus Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open MP3 File(s)...</source>
        <translation>MP3-Datei(en) ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Add MP3 File(s)...</source>
        <translation>MP3-Datei(en) &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>O&amp;pen MP3 Files From Folder...</source>
        <translation>MP3-Dateien aus &amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>A&amp;dd MP3 Files From Folder...</source>
        <translation>MP3-Dateien aus Ordner hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Export MP3 List To</source>
        <translation>MP3-Liste &amp;exportieren als</translation>
    </message>
    <message>
        <source>&amp;TXT...</source>
        <translation>&amp;TXT...</translation>
    </message>
    <message>
        <source>Export &amp;Covers...</source>
        <translation>&amp;Cover exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Letzten Vorgang &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Run &amp;History...</source>
        <translation>&amp;Verlauf der Vorgänge...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>T&amp;ag Substitutions...</source>
        <translation>&amp;Tag-Ersetzungen...</translation>
    </message>
    <message>
        <source>File-R&amp;ename Substitutions...</source>
        <translation>&amp;Umbenennungs-Ersetzungen...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tag Mode</source>
        <translation>&amp;Tag-Modus</translation>
    </message>
    <message>
        <source>File-&amp;Rename Mode</source>
        <translation>&amp;Umbenennungsmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Lorvane...</translation>
    </message>
    <message>
        <source>Add MP3 Files...</source>
        <translation>MP3-Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder...</source>
        <translation>MP3-Dateien aus Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Open MP3 Files...</source>
        <translation>MP3-Dateien öffnen...</translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder...</source>
        <translation>MP3-Dateien aus Ordner öffnen...</translation>
    </message>
    <message>
        <source>Export Covers</source>
        <translation>Cover exportieren</translation>
    </message>
    <message>
        <source>Select the files whose covers are to be saved.</source>
        <translation>Wählen Sie die Dateien aus, deren Cover gespeichert werden sollen.</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Lorvane</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Letzten Vorgang rückgängig machen</translation>
    </message>
</context>
<context>
    <name>frmRunHistory</name>
    <message>
        <source>by run %1</source>
        <translation>durch Vorgang %1</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Run History</source>
        <translation>Verlauf der Vorgänge</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>Aufbewahrte Vorgänge</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Also restore the tags of files changed since</source>
        <translation>Auch die Tags seither geänderter Dateien wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Later runs changed some of the same files: %1. Undoing run %2 first leaves those files as they are now. Undo run %2 anyway?</source>
        <translation>Spätere Vorgänge haben einige derselben Dateien geändert: %1. Wird Vorgang %2 zuerst rückgängig gemacht, bleiben diese Dateien so, wie sie jetzt sind. Vorgang %2 trotzdem rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo an older run</source>
        <translation>Älteren Vorgang rückgängig machen</translation>
    </message>
    <message>
        <source>cannot be undone: %1</source>
        <translation>nicht rückgängig zu machen: %1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Confirm tagging process</source>
        <translation>Tag-Vorgang bestätigen</translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation>Umbenennungsvorgang bestätigen</translation>
    </message>
    <message>
        <source>Show summary after tagging process</source>
        <translation>Zusammenfassung nach dem Tag-Vorgang anzeigen</translation>
    </message>
    <message>
        <source>Show summary after renaming process</source>
        <translation>Zusammenfassung nach dem Umbenennungsvorgang anzeigen</translation>
    </message>
    <message>
        <source>Confirm preset deletion</source>
        <translation>Entfernen von Mustervorlagen bestätigen</translation>
    </message>
    <message>
        <source>Confirm file(s) deletion</source>
        <translation>Entfernen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Prompt on exit</source>
        <translation>Beim Beenden nachfragen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Options of tag mode, file-rename mode and the dialogs</source>
        <translation>Optionen für Tag-Modus, Umbenennungsmodus und Dialoge</translation>
    </message>
    <message>
        <source>v2.3 (Recomm.)</source>
        <translation>v2.3 (empf.)</translation>
    </message>
    <message>
        <source>v2.4</source>
        <translation>v2.4</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>(don&apos;t change)</source>
        <translation>(nicht ändern)</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>Mixed Case</source>
        <translation>Wortanfänge Groß</translation>
    </message>
    <message>
        <source>Use Last Opened Folder</source>
        <translation>Zuletzt geöffneten Ordner verwenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <source>Keep an undo journal of every run</source>
        <translation>Für jeden Vorgang ein Rückgängig-Journal führen</translation>
    </message>
    <message>
        <source>Runs kept:</source>
        <translation>Aufbewahrte Vorgänge:</translation>
    </message>
    <message>
        <source>Megabytes kept:</source>
        <translation>Aufbewahrte Megabyte:</translation>
    </message>
    <message>
        <source>Runs kept</source>
        <translation>Aufbewahrte Vorgänge</translation>
    </message>
    <message>
        <source>Megabytes kept</source>
        <translation>Aufbewahrte Megabyte</translation>
    </message>
    <message>
        <source>Tagging Mode</source>
        <translation>Tag-Modus</translation>
    </message>
    <message>
        <source>ID3v2 Version:</source>
        <translation>ID3v2-Version:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Einstellungen für Mustervorlagen</translation>
    </message>
    <message>
        <source>Change Tag Case</source>
        <translation>Groß-/Kleinschreibung der Tags ändern</translation>
    </message>
    <message>
        <source>Enable Substitutions</source>
        <translation>Ersetzungen aktivieren</translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation>Ersetzungen verwalten</translation>
    </message>
    <message>
        <source>Rename Mode</source>
        <translation>Umbenennungsmodus</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Groß-/Kleinschreibung ändern</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Endung:</translation>
    </message>
    <message>
        <source>Track Number Zero-Formatting</source>
        <translation>Titelnummer mit führenden Nullen</translation>
    </message>
    <message>
        <source>Number Of Digits:</source>
        <translation>Anzahl der Stellen:</translation>
    </message>
    <message>
        <source>Trim Diacritical Marks</source>
        <translation>Diakritische Zeichen entfernen</translation>
    </message>
    <message>
        <source>Merge Unallowed Characters (e.g., &quot;x /// y&quot; -&gt; &quot;x _ y&quot;)</source>
        <translation>Unzulässige Zeichen zusammenfassen (z. B. „x /// y“ -&gt; „x _ y“)</translation>
    </message>
    <message>
        <source>Show Action Prompt Only When Processing More Than 1 File</source>
        <translation>Nachfrage nur anzeigen, wenn mehr als 1 Datei verarbeitet wird</translation>
    </message>
    <message>
        <source>Show Summary Only When Processing More Than 1 File</source>
        <translation>Zusammenfassung nur anzeigen, wenn mehr als 1 Datei verarbeitet wird</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>frmSubstitutions</name>
    <message>
        <source>Tag Mode - Manage Substitutions</source>
        <translation>Tag-Modus - Ersetzungen verwalten</translation>
    </message>
    <message>
        <source>File-Rename Mode - Manage Substitutions</source>
        <translation>Umbenennungsmodus - Ersetzungen verwalten</translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation>Ersetzungen verwalten</translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation>Tag-Modus</translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation>Umbenennungsmodus</translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;_&quot; with &quot; &quot; means that MP3 files with underlines in their names will be tagged with space instead.</source>
        <translation>Hier legen Sie Zeichen, Wörter oder Wendungen fest, die ersetzt werden sollen. Wird zum Beispiel „_“ durch „ “ ersetzt, erhalten MP3-Dateien mit Unterstrichen im Namen in ihren Tags stattdessen Leerzeichen.</translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;?&quot; with &quot;-&quot; means that MP3 files with tags containing question mark will be named with dash instead.</source>
        <translation>Hier legen Sie Zeichen, Wörter oder Wendungen fest, die ersetzt werden sollen. Wird zum Beispiel „?“ durch „-“ ersetzt, erhalten MP3-Dateien, deren Tags ein Fragezeichen enthalten, im Namen stattdessen einen Bindestrich.</translation>
    </message>
    <message>
        <source>Substitutions</source>
        <translation>Ersetzungen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Durch</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>frmSubstitutionsAdd</name>
    <message>
        <source>Add Substitution</source>
        <translation>Ersetzung hinzufügen</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Ersetzung</translation>
    </message>
    <message>
        <source>Type the text to replace and its replacement.</source>
        <translation>Geben Sie den zu ersetzenden Text und seinen Ersatz ein.</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Durch:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>Details «</source>
        <translation>Details «</translation>
    </message>
    <message>
        <source>Details »</source>
        <translation>Details »</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>&amp;Save Log</source>
        <translation>Protokoll &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tagging Summary</source>
        <translation>Zusammenfassung: Tags</translation>
    </message>
    <message>
        <source>Rename Summary</source>
        <translation>Zusammenfassung: Umbenennen</translation>
    </message>
    <message>
        <source>Undo Summary</source>
        <translation>Zusammenfassung: Rücknahme</translation>
    </message>
    <message>
        <source>Cover Export Summary</source>
        <translation>Zusammenfassung: Cover-Export</translation>
    </message>
    <message>
        <source>The log was not saved: %1</source>
        <translation>Das Protokoll wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The undo journal of this run takes %1 MB, more than the %2 MB all runs may take; it is kept whole, and older runs were dropped.</source>
        <translation>Das Rückgängig-Journal dieses Vorgangs belegt %1 MB, mehr als die %2 MB, die alle Vorgänge zusammen belegen dürfen; es wird ganz behalten, und ältere Vorgänge wurden verworfen.</translation>
    </message>
</context>
</TS>
