<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BusyBanner</name>
    <message>
        <source>Renaming files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing a run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverBox</name>
    <message>
        <source>Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Cover...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cover &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Each File&apos;s Cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Covers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cover As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Images (*.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cover could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; remove &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; different &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; unreadable &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>The picture is larger than 10 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a picture that can be read (JPEG, PNG, BMP, GIF or WebP).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyListPicture</name>
    <message>
        <source>Drop MP3 files or folders here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - &quot;%2&quot; in procedure %3 of %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileListColumns</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracknumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>1 file added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped 1 name that is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1 names that are not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MpegInfoText</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (ID3v1.0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (ID3v1.1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (ID3v2.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternEditorDialog</name>
    <message>
        <source>Add/Edit Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the pattern; the preview shows what it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternLegend</name>
    <message>
        <source>Folder separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternManagerDialog</name>
    <message>
        <source>Manage Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your patterns and choose the one to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Preview »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NONE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ubstitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Preview «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove this preset?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move/Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternPreview</name>
    <message>
        <source>Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track n.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternRow</name>
    <message>
        <source>Tagging Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Current Pattern To List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenamePanel</name>
    <message>
        <source>&lt;select a file for preview&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Empty Folders Left Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move Renamed Files To Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Renamed Files To Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Do you want to tag selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm tagging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to rename selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>%1 hours, %2 minutes and %3 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes and %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully tagged in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully tagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be tagged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully renamed in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully restored in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files successfully restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 covers successfully saved in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 covers successfully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 covers couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <source>&amp;Artist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lbum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;rack#:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gen&amp;re:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Tags Manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Get Tags From File Names/Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Existing Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; default &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; clear &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoController</name>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoTexts</name>
    <message>
        <source>Undo Tagging of %1 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Renaming of %1 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Edits of %1 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the Undo of %1 Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the tagging of %1 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the renaming of %1 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the edits of %1 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the undo of %1 files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clsListViewFrontend</name>
    <message>
        <source>File list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open In External Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View MPEG Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags successfully written to the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmBusyDialog</name>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving/Renaming File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Covers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Of File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing Run...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to abort the process?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCoverExport</name>
    <message>
        <source>Export Covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Save the cover of each of the %n selected file(s) in the file&apos;s folder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokens such as %al or %ar take the file&apos;s tags; &quot;.jpg&quot; or &quot;.png&quot; follows the picture&apos;s format. Files of one folder with the same picture save it once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace files that already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Following error has occured:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmExportTXT</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export MP3 List To TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern list could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List successfully exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMPEGInfo</name>
    <message>
        <source>MPEG Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BitRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SampleRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3v1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3v2:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All supported files (*.mp3 *.m3u *.m3u8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U Playlists (*.m3u *.m3u8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open MP3 File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open MP3 File(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add MP3 File(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;pen MP3 Files From Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd MP3 Files From Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export MP3 List To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TXT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Covers...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &amp;History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ag Substitutions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-R&amp;ename Substitutions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tag Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-&amp;Rename Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open MP3 Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the files whose covers are to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRunHistory</name>
    <message>
        <source>by run %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also restore the tags of files changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later runs changed some of the same files: %1. Undoing run %2 first leaves those files as they are now. Undo run %2 anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo an older run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Confirm tagging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show summary after tagging process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show summary after renaming process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm preset deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm file(s) deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt on exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options of tag mode, file-rename mode and the dialogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v2.3 (Recomm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v2.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(don&apos;t change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Last Opened Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep an undo journal of every run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabytes kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megabytes kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID3v2 Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Tag Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track Number Zero-Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Digits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim Diacritical Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Unallowed Characters (e.g., &quot;x /// y&quot; -&gt; &quot;x _ y&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Action Prompt Only When Processing More Than 1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Summary Only When Processing More Than 1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSubstitutions</name>
    <message>
        <source>Tag Mode - Manage Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-Rename Mode - Manage Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;_&quot; with &quot; &quot; means that MP3 files with underlines in their names will be tagged with space instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;?&quot; with &quot;-&quot; means that MP3 files with tags containing question mark will be named with dash instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSubstitutionsAdd</name>
    <message>
        <source>Add Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the text to replace and its replacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>Details «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagging Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Export Summary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
