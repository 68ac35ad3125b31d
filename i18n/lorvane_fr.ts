<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BusyBanner</name>
    <message>
        <source>Renaming files</source>
        <translation>Renommage des fichiers</translation>
    </message>
    <message>
        <source>Opening files</source>
        <translation>Ouverture des fichiers</translation>
    </message>
    <message>
        <source>Saving covers</source>
        <translation>Enregistrement des pochettes</translation>
    </message>
    <message>
        <source>Undoing a run</source>
        <translation>Annulation d&apos;une opération</translation>
    </message>
    <message>
        <source>Tagging files</source>
        <translation>Écriture des tags</translation>
    </message>
</context>
<context>
    <name>CoverBox</name>
    <message>
        <source>Cover</source>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Cover actions</source>
        <translation>Actions sur la pochette</translation>
    </message>
    <message>
        <source>&amp;Set Cover...</source>
        <translation>&amp;Définir la pochette...</translation>
    </message>
    <message>
        <source>Set Cover</source>
        <translation>Définir la pochette</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Remove Cover</source>
        <translation>&amp;Supprimer la pochette</translation>
    </message>
    <message>
        <source>Save Cover &amp;As...</source>
        <translation>Enregistrer la pochette s&amp;ous...</translation>
    </message>
    <message>
        <source>&amp;Keep Each File&apos;s Cover</source>
        <translation>&amp;Conserver la pochette de chaque fichier</translation>
    </message>
    <message>
        <source>&amp;Export Covers...</source>
        <translation>&amp;Exporter les pochettes...</translation>
    </message>
    <message>
        <source>Save Cover As</source>
        <translation>Enregistrer la pochette sous</translation>
    </message>
    <message>
        <source>%1 Images (*.%2)</source>
        <translation>Images %1 (*.%2)</translation>
    </message>
    <message>
        <source>The cover could not be saved as %1: %2</source>
        <translation>Impossible d&apos;enregistrer la pochette sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&lt; remove &gt;</source>
        <translation>&lt; à supprimer &gt;</translation>
    </message>
    <message>
        <source>&lt; different &gt;</source>
        <translation>&lt; différentes &gt;</translation>
    </message>
    <message>
        <source>&lt; none &gt;</source>
        <translation>&lt; aucune &gt;</translation>
    </message>
    <message>
        <source>&lt; unreadable &gt;</source>
        <translation>&lt; illisible &gt;</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nouvelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>The cover is in no known picture format (JPEG, PNG, GIF, BMP, WebP); it is not saved.</source>
        <translation>La pochette n&apos;est dans aucun format d&apos;image connu (JPEG, PNG, GIF, BMP, WebP)&#xa0;; elle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The cover was not saved: %1</source>
        <translation>La pochette n&apos;a pas été enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CoverPicture</name>
    <message>
        <source>The picture is larger than 10 MB.</source>
        <translation>L&apos;image dépasse 10 Mo.</translation>
    </message>
    <message>
        <source>The file is not a picture that can be read (JPEG, PNG, BMP, GIF or WebP).</source>
        <translation>Le fichier n&apos;est pas une image lisible (JPEG, PNG, BMP, GIF ou WebP).</translation>
    </message>
    <message>
        <source>The path names a device, a pipe or a socket, not a regular file.</source>
        <translation>Le chemin désigne un périphérique, un tube ou un socket, pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>EmptyListPicture</name>
    <message>
        <source>Drop MP3 files or folders here</source>
        <translation>Déposez ici des fichiers MP3 ou des dossiers</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error: %1</source>
        <translation>Erreur interne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>%1 - &quot;%2&quot; in procedure %3 of %4.</source>
        <translation>%1 - «&#xa0;%2&#xa0;» dans la procédure %3 de %4.</translation>
    </message>
</context>
<context>
    <name>FileListColumns</name>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Tracknumber</source>
        <translation>N° de piste</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
</context>
<context>
    <name>LoadReport</name>
    <message>
        <source>1 file added.</source>
        <translation>1 fichier ajouté.</translation>
    </message>
    <message>
        <source>%1 files added.</source>
        <translation>%1 fichiers ajoutés.</translation>
    </message>
    <message>
        <source>Loading aborted.</source>
        <translation>Chargement interrompu.</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>Skipped 1 name that is not valid UTF-8.</source>
        <translation>1 nom qui n&apos;est pas en UTF-8 valide a été ignoré.</translation>
    </message>
    <message>
        <source>Skipped %1 names that are not valid UTF-8.</source>
        <translation>%1 noms qui ne sont pas en UTF-8 valide ont été ignorés.</translation>
    </message>
    <message>
        <source>A recovery copy made by another user was left alone: %1</source>
        <translation>Une copie de récupération faite par un autre utilisateur a été laissée telle quelle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MpegInfoText</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Joint stereo</source>
        <translation>Stéréo jointe</translation>
    </message>
    <message>
        <source>Dual channel</source>
        <translation>Double canal</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Yes (ID3v1.0)</source>
        <translation>Oui (ID3v1.0)</translation>
    </message>
    <message>
        <source>Yes (ID3v1.1)</source>
        <translation>Oui (ID3v1.1)</translation>
    </message>
    <message>
        <source>Yes (ID3v2.%1)</source>
        <translation>Oui (ID3v2.%1)</translation>
    </message>
</context>
<context>
    <name>PatternEditorDialog</name>
    <message>
        <source>Add/Edit Pattern</source>
        <translation>Ajouter/modifier un modèle</translation>
    </message>
    <message>
        <source>Tagging Pattern</source>
        <translation>Modèle de tags</translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation>Modèle de renommage</translation>
    </message>
    <message>
        <source>Type the pattern; the preview shows what it does.</source>
        <translation>Saisissez le modèle&#x202f;; l&apos;aperçu montre son effet.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Current File Name:</source>
        <translation>Nom de fichier actuel&#xa0;:</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>Nouveau nom de fichier&#xa0;:</translation>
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
        <translation>Séparateur de dossiers</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Track Number</source>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>Chemin du fichier</translation>
    </message>
</context>
<context>
    <name>PatternManagerDialog</name>
    <message>
        <source>Manage Patterns</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Tagging Patterns</source>
        <translation>Modèles de tags</translation>
    </message>
    <message>
        <source>Rename Patterns</source>
        <translation>Modèles de renommage</translation>
    </message>
    <message>
        <source>Keep your patterns and choose the one to use.</source>
        <translation>Conservez vos modèles et choisissez celui à utiliser.</translation>
    </message>
    <message>
        <source>Show Preview »</source>
        <translation>Afficher l&apos;aperçu&#xa0;»</translation>
    </message>
    <message>
        <source>Add New Pattern</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Remove Pattern</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Edit Pattern</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>[NONE]</source>
        <translation>[AUCUN]</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>S&amp;ubstitutions</source>
        <translation>&amp;Substitutions</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Hide Preview «</source>
        <translation>Masquer l&apos;aperçu «</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure to remove this preset?</source>
        <translation>Voulez-vous vraiment supprimer ce modèle enregistré&#x202f;?</translation>
    </message>
    <message>
        <source>Move/Rename</source>
        <translation>Déplacer/renommer</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
</context>
<context>
    <name>PatternPreview</name>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Track n.:</source>
        <translation>N° de piste&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PatternRow</name>
    <message>
        <source>Tagging Pattern</source>
        <translation>Modèle de tags</translation>
    </message>
    <message>
        <source>Rename Pattern</source>
        <translation>Modèle de renommage</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Add Current Pattern To List</source>
        <translation>Ajouter le modèle actuel à la liste</translation>
    </message>
</context>
<context>
    <name>RenamePanel</name>
    <message>
        <source>&lt;select a file for preview&gt;</source>
        <translation>&lt;sélectionnez un fichier pour l&apos;aperçu&gt;</translation>
    </message>
    <message>
        <source>Preview: none</source>
        <translation>Aperçu&#xa0;: aucun</translation>
    </message>
    <message>
        <source>&amp;Delete Empty Folders Left Behind</source>
        <translation>&amp;Supprimer les dossiers laissés vides</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>&amp;Rename Pattern:</source>
        <translation>&amp;Modèle de renommage&#xa0;:</translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation>Optio&amp;ns du modèle</translation>
    </message>
    <message>
        <source>&amp;Move Renamed Files To Folder:</source>
        <translation>&amp;Déplacer les fichiers renommés dans&#xa0;:</translation>
    </message>
    <message>
        <source>Move Renamed Files To Folder</source>
        <translation>Déplacer les fichiers renommés dans le dossier</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Aperçu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Do you want to tag selected files?</source>
        <translation>Voulez-vous écrire les tags des fichiers sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Confirm tagging process</source>
        <translation>Confirmer l&apos;écriture des tags</translation>
    </message>
    <message>
        <source>Do you want to rename selected files?</source>
        <translation>Voulez-vous renommer les fichiers sélectionnés&#x202f;?</translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation>Confirmer le renommage</translation>
    </message>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation>Impossible de créer le journal de l&apos;opération&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsWriteFailure</name>
    <message>
        <source>The settings could not be written to &quot;%1&quot;.

%2</source>
        <translation>Impossible d&apos;écrire les paramètres dans «&#xa0;%1&#xa0;».

%2</translation>
    </message>
</context>
<context>
    <name>SummaryReport</name>
    <message>
        <source>%1 hours, %2 minutes and %3 seconds</source>
        <translation>%1 heures, %2 minutes et %3 secondes</translation>
    </message>
    <message>
        <source>%1 minutes and %2 seconds</source>
        <translation>%1 minutes et %2 secondes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 files successfully tagged in %2.</source>
        <translation>%1 fichiers tagués avec succès en %2.</translation>
    </message>
    <message>
        <source>%1 files successfully tagged.</source>
        <translation>%1 fichiers tagués avec succès.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be tagged.</source>
        <translation>%1 fichiers n&apos;ont pas pu être tagués.</translation>
    </message>
    <message>
        <source>%1 files successfully renamed in %2.</source>
        <translation>%1 fichiers renommés avec succès en %2.</translation>
    </message>
    <message>
        <source>%1 files successfully renamed.</source>
        <translation>%1 fichiers renommés avec succès.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be renamed.</source>
        <translation>%1 fichiers n&apos;ont pas pu être renommés.</translation>
    </message>
    <message>
        <source>%1 files successfully restored in %2.</source>
        <translation>%1 fichiers restaurés avec succès en %2.</translation>
    </message>
    <message>
        <source>%1 files successfully restored.</source>
        <translation>%1 fichiers restaurés avec succès.</translation>
    </message>
    <message>
        <source>%1 files couldn&apos;t be restored.</source>
        <translation>%1 fichiers n&apos;ont pas pu être restaurés.</translation>
    </message>
    <message>
        <source>%1 covers successfully saved in %2.</source>
        <translation>%1 pochettes enregistrées avec succès en %2.</translation>
    </message>
    <message>
        <source>%1 covers successfully saved.</source>
        <translation>%1 pochettes enregistrées avec succès.</translation>
    </message>
    <message>
        <source>%1 covers couldn&apos;t be saved.</source>
        <translation>%1 pochettes n&apos;ont pas pu être enregistrées.</translation>
    </message>
</context>
<context>
    <name>TagPanel</name>
    <message>
        <source>&amp;Artist:</source>
        <translation>A&amp;rtiste&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;lbum:</source>
        <translation>A&amp;lbum&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;rack#:</source>
        <translation>N° de &amp;piste&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Comment:</source>
        <translation>&amp;Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Gen&amp;re:</source>
        <translation>&amp;Genre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Edit Tags Manually</source>
        <translation>&amp;Modifier les tags manuellement</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Cover:</source>
        <translation>Pochette&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Get Tags From File Names/Path</source>
        <translation>E&amp;xtraire les tags du nom/chemin</translation>
    </message>
    <message>
        <source>Pattern &amp;Options</source>
        <translation>Optio&amp;ns du modèle</translation>
    </message>
    <message>
        <source>&amp;Clear Existing Tags</source>
        <translation>&amp;Supprimer les tags existants</translation>
    </message>
    <message>
        <source>...Loading...</source>
        <translation>...Chargement...</translation>
    </message>
    <message>
        <source>&lt; default &gt;</source>
        <translation>&lt; par défaut &gt;</translation>
    </message>
    <message>
        <source>&lt; clear &gt;</source>
        <translation>&lt; effacer &gt;</translation>
    </message>
</context>
<context>
    <name>UndoController</name>
    <message>
        <source>The run&apos;s record file could not be created: %1</source>
        <translation>Impossible de créer le journal de l&apos;opération&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UndoTexts</name>
    <message>
        <source>Undo Tagging of %1 Files</source>
        <translation>Annuler l&apos;écriture des tags de %1 fichiers</translation>
    </message>
    <message>
        <source>Undo Renaming of %1 Files</source>
        <translation>Annuler le renommage de %1 fichiers</translation>
    </message>
    <message>
        <source>Undo Edits of %1 Files</source>
        <translation>Annuler les modifications de %1 fichiers</translation>
    </message>
    <message>
        <source>Undo the Undo of %1 Files</source>
        <translation>Annuler l&apos;annulation de %1 fichiers</translation>
    </message>
    <message>
        <source>Undo the tagging of %1 files?</source>
        <translation>Annuler l&apos;écriture des tags de %1 fichiers&#x202f;?</translation>
    </message>
    <message>
        <source>Undo the renaming of %1 files?</source>
        <translation>Annuler le renommage de %1 fichiers&#x202f;?</translation>
    </message>
    <message>
        <source>Undo the edits of %1 files?</source>
        <translation>Annuler les modifications de %1 fichiers&#x202f;?</translation>
    </message>
    <message>
        <source>Undo the undo of %1 files?</source>
        <translation>Annuler l&apos;annulation de %1 fichiers&#x202f;?</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>Edits</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>clsListViewFrontend</name>
    <message>
        <source>File list</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Sort by &amp;default</source>
        <translation>Tri par &amp;défaut</translation>
    </message>
    <message>
        <source>Edit Entry</source>
        <translation>Modifier la valeur</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Open In External Player</source>
        <translation>Ouvrir dans un lecteur externe</translation>
    </message>
    <message>
        <source>View MPEG Info...</source>
        <translation>Afficher les informations MPEG...</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmer le retrait</translation>
    </message>
    <message>
        <source>Are you sure to remove this file?</source>
        <translation>Voulez-vous vraiment retirer ce fichier de la liste&#x202f;?</translation>
    </message>
    <message>
        <source>Tagging...</source>
        <translation>Écriture des tags...</translation>
    </message>
    <message>
        <source>Tags successfully written to the file.</source>
        <translation>Les tags ont été écrits dans le fichier.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>Renaming Files...</source>
        <translation>Renommage des fichiers...</translation>
    </message>
    <message>
        <source>Moving/Renaming File:</source>
        <translation>Déplacement/renommage du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Saving Covers...</source>
        <translation>Enregistrement des pochettes...</translation>
    </message>
    <message>
        <source>Cover Of File:</source>
        <translation>Pochette du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Undoing Run...</source>
        <translation>Annulation de l&apos;opération...</translation>
    </message>
    <message>
        <source>Restoring File:</source>
        <translation>Restauration du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Opening Files...</source>
        <translation>Ouverture des fichiers...</translation>
    </message>
    <message>
        <source>Opening File:</source>
        <translation>Ouverture du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Tagging Files...</source>
        <translation>Écriture des tags...</translation>
    </message>
    <message>
        <source>Tagging File:</source>
        <translation>Écriture des tags du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Back To:</source>
        <translation>Retour vers&#xa0;:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort process</source>
        <translation>Interrompre l&apos;opération</translation>
    </message>
    <message>
        <source>Do you want to abort the process?</source>
        <translation>Voulez-vous interrompre l&apos;opération&#x202f;?</translation>
    </message>
</context>
<context>
    <name>frmCoverExport</name>
    <message>
        <source>Export Covers</source>
        <translation>Exporter les pochettes</translation>
    </message>
    <message numerus="yes">
        <source>Save the cover of each of the %n selected file(s) in the file&apos;s folder.</source>
        <translation>
            <numerusform>Enregistrer la pochette de %n fichier sélectionné dans le dossier du fichier.</numerusform>
            <numerusform>Enregistrer la pochette de chacun des %n fichiers sélectionnés dans le dossier du fichier.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Name pattern:</source>
        <translation>&amp;Modèle de nom&#xa0;:</translation>
    </message>
    <message>
        <source>Tokens such as %al or %ar take the file&apos;s tags; &quot;.jpg&quot; or &quot;.png&quot; follows the picture&apos;s format. Files of one folder with the same picture save it once.</source>
        <translation>Les codes tels que %al ou %ar prennent les tags du fichier&#x202f;; l&apos;extension «&#xa0;.jpg&#xa0;» ou «&#xa0;.png&#xa0;» suit le format de l&apos;image. Les fichiers d&apos;un même dossier ayant la même image ne l&apos;enregistrent qu&apos;une fois.</translation>
    </message>
    <message>
        <source>&amp;Replace files that already exist</source>
        <translation>&amp;Remplacer les fichiers existants</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
</context>
<context>
    <name>frmError</name>
    <message>
        <source>Following error has occured:</source>
        <translation>L&apos;erreur suivante s&apos;est produite&#xa0;:</translation>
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
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export MP3 List To TXT</source>
        <translation>Exporter la liste MP3 en TXT</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exporter&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Selected Files</source>
        <translation>Fichiers &amp;sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Whole List</source>
        <translation>&amp;Toute la liste</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The pattern list could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer la liste des modèles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>New List</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Confirm Save As</source>
        <translation>Confirmer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>The list could not be exported to %1: %2</source>
        <translation>Impossible d&apos;exporter la liste vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>List successfully exported.</source>
        <translation>La liste a été exportée.</translation>
    </message>
    <message>
        <source>The list was not exported: %1</source>
        <translation>La liste n&apos;a pas été exportée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmMPEGInfo</name>
    <message>
        <source>MPEG Info</source>
        <translation>Informations MPEG</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <source>BitRate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>SampleRate:</source>
        <translation>Échantillonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Mode des canaux&#xa0;:</translation>
    </message>
    <message>
        <source>ID3v1:</source>
        <translation>ID3v1&#xa0;:</translation>
    </message>
    <message>
        <source>ID3v2:</source>
        <translation>ID3v2&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Voulez-vous quitter&#x202f;?</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation>Mode tags</translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation>Mode renommage</translation>
    </message>
    <message>
        <source>All supported files (*.mp3 *.m3u *.m3u8)</source>
        <translation>Tous les fichiers pris en charge (*.mp3 *.m3u *.m3u8)</translation>
    </message>
    <message>
        <source>MP3 Files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>M3U Playlists (*.m3u *.m3u8)</source>
        <translation>Listes de lecture M3U (*.m3u *.m3u8)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add MP3 File(s)</source>
        <translation>Ajouter des fichiers MP3</translation>
    </message>
    <message>
        <source>Open MP3 File(s)</source>
        <translation>Ouvrir des fichiers MP3</translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder</source>
        <translation>Ajouter les fichiers MP3 d&apos;un dossier</translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder</source>
        <translation>Ouvrir les fichiers MP3 d&apos;un dossier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open MP3 File(s)...</source>
        <translation>&amp;Ouvrir des fichiers MP3...</translation>
    </message>
    <message>
        <source>&amp;Add MP3 File(s)...</source>
        <translation>&amp;Ajouter des fichiers MP3...</translation>
    </message>
    <message>
        <source>O&amp;pen MP3 Files From Folder...</source>
        <translation>Ouvrir les fichiers MP3 d&apos;un &amp;dossier...</translation>
    </message>
    <message>
        <source>A&amp;dd MP3 Files From Folder...</source>
        <translation>A&amp;jouter les fichiers MP3 d&apos;un dossier...</translation>
    </message>
    <message>
        <source>&amp;Export MP3 List To</source>
        <translation>&amp;Exporter la liste MP3 en</translation>
    </message>
    <message>
        <source>&amp;TXT...</source>
        <translation>&amp;TXT...</translation>
    </message>
    <message>
        <source>Export &amp;Covers...</source>
        <translation>Exporter les &amp;pochettes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Éd&amp;ition</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>&amp;Annuler la dernière opération</translation>
    </message>
    <message>
        <source>Run &amp;History...</source>
        <translation>&amp;Historique des opérations...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>T&amp;ag Substitutions...</source>
        <translation>Substitutions des &amp;tags...</translation>
    </message>
    <message>
        <source>File-R&amp;ename Substitutions...</source>
        <translation>Substitutions du &amp;renommage...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tag Mode</source>
        <translation>Mode &amp;tags</translation>
    </message>
    <message>
        <source>File-&amp;Rename Mode</source>
        <translation>Mode &amp;renommage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Add MP3 Files...</source>
        <translation>Ajouter des fichiers MP3...</translation>
    </message>
    <message>
        <source>Add MP3 Files From Folder...</source>
        <translation>Ajouter les fichiers MP3 d&apos;un dossier...</translation>
    </message>
    <message>
        <source>Open MP3 Files...</source>
        <translation>Ouvrir des fichiers MP3...</translation>
    </message>
    <message>
        <source>Open MP3 Files From Folder...</source>
        <translation>Ouvrir les fichiers MP3 d&apos;un dossier...</translation>
    </message>
    <message>
        <source>Export Covers</source>
        <translation>Exporter les pochettes</translation>
    </message>
    <message>
        <source>Select the files whose covers are to be saved.</source>
        <translation>Sélectionnez les fichiers dont les pochettes doivent être enregistrées.</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Annuler la dernière opération</translation>
    </message>
</context>
<context>
    <name>frmRunHistory</name>
    <message>
        <source>by run %1</source>
        <translation>par l&apos;opération %1</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>Run History</source>
        <translation>Historique des opérations</translation>
    </message>
    <message>
        <source>Kept runs</source>
        <translation>Opérations conservées</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Also restore the tags of files changed since</source>
        <translation>Restaurer aussi les tags des fichiers modifiés depuis</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler l&apos;opération</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Later runs changed some of the same files: %1. Undoing run %2 first leaves those files as they are now. Undo run %2 anyway?</source>
        <translation>Des opérations ultérieures ont modifié certains des mêmes fichiers&#xa0;: %1. Annuler d&apos;abord l&apos;opération %2 laisse ces fichiers dans leur état actuel. Annuler quand même l&apos;opération %2&#x202f;?</translation>
    </message>
    <message>
        <source>Undo an older run</source>
        <translation>Annuler une opération plus ancienne</translation>
    </message>
    <message>
        <source>cannot be undone: %1</source>
        <translation>ne peut pas être annulée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Confirm tagging process</source>
        <translation>Confirmer l&apos;écriture des tags</translation>
    </message>
    <message>
        <source>Confirm renaming process</source>
        <translation>Confirmer le renommage</translation>
    </message>
    <message>
        <source>Show summary after tagging process</source>
        <translation>Afficher le résumé après l&apos;écriture des tags</translation>
    </message>
    <message>
        <source>Show summary after renaming process</source>
        <translation>Afficher le résumé après le renommage</translation>
    </message>
    <message>
        <source>Confirm preset deletion</source>
        <translation>Confirmer la suppression d&apos;un modèle enregistré</translation>
    </message>
    <message>
        <source>Confirm file(s) deletion</source>
        <translation>Confirmer le retrait de fichiers de la liste</translation>
    </message>
    <message>
        <source>Prompt on exit</source>
        <translation>Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Tagging</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialogues</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Options of tag mode, file-rename mode and the dialogs</source>
        <translation>Options du mode tags, du mode renommage et des dialogues</translation>
    </message>
    <message>
        <source>v2.3 (Recomm.)</source>
        <translation>v2.3 (recomm.)</translation>
    </message>
    <message>
        <source>v2.4</source>
        <translation>v2.4</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>(don&apos;t change)</source>
        <translation>(ne pas changer)</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>Mixed Case</source>
        <translation>Majuscules Initiales</translation>
    </message>
    <message>
        <source>Use Last Opened Folder</source>
        <translation>Utiliser le dernier dossier ouvert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Keep an undo journal of every run</source>
        <translation>Tenir un journal d&apos;annulation de chaque opération</translation>
    </message>
    <message>
        <source>Runs kept:</source>
        <translation>Opérations conservées&#xa0;:</translation>
    </message>
    <message>
        <source>Megabytes kept:</source>
        <translation>Mégaoctets conservés&#xa0;:</translation>
    </message>
    <message>
        <source>Runs kept</source>
        <translation>Opérations conservées</translation>
    </message>
    <message>
        <source>Megabytes kept</source>
        <translation>Mégaoctets conservés</translation>
    </message>
    <message>
        <source>Tagging Mode</source>
        <translation>Mode tags</translation>
    </message>
    <message>
        <source>ID3v2 Version:</source>
        <translation>Version ID3v2&#xa0;:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Paramètres des modèles</translation>
    </message>
    <message>
        <source>Change Tag Case</source>
        <translation>Changer la casse des tags</translation>
    </message>
    <message>
        <source>Enable Substitutions</source>
        <translation>Activer les substitutions</translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation>Gérer les substitutions</translation>
    </message>
    <message>
        <source>Rename Mode</source>
        <translation>Mode renommage</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Changer la casse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension&#xa0;:</translation>
    </message>
    <message>
        <source>Track Number Zero-Formatting</source>
        <translation>Zéros en tête du numéro de piste</translation>
    </message>
    <message>
        <source>Number Of Digits:</source>
        <translation>Nombre de chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Trim Diacritical Marks</source>
        <translation>Retirer les signes diacritiques</translation>
    </message>
    <message>
        <source>Merge Unallowed Characters (e.g., &quot;x /// y&quot; -&gt; &quot;x _ y&quot;)</source>
        <translation>Fusionner les caractères interdits (p. ex. &quot;x /// y&quot; -&gt; &quot;x _ y&quot;)</translation>
    </message>
    <message>
        <source>Show Action Prompt Only When Processing More Than 1 File</source>
        <translation>Ne demander confirmation que pour plus d&apos;un fichier</translation>
    </message>
    <message>
        <source>Show Summary Only When Processing More Than 1 File</source>
        <translation>N&apos;afficher le résumé que pour plus d&apos;un fichier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>frmSubstitutions</name>
    <message>
        <source>Tag Mode - Manage Substitutions</source>
        <translation>Mode tags - Gérer les substitutions</translation>
    </message>
    <message>
        <source>File-Rename Mode - Manage Substitutions</source>
        <translation>Mode renommage - Gérer les substitutions</translation>
    </message>
    <message>
        <source>Manage Substitutions</source>
        <translation>Gérer les substitutions</translation>
    </message>
    <message>
        <source>Tag Mode</source>
        <translation>Mode tags</translation>
    </message>
    <message>
        <source>File-Rename Mode</source>
        <translation>Mode renommage</translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;_&quot; with &quot; &quot; means that MP3 files with underlines in their names will be tagged with space instead.</source>
        <translation>Indiquez ici les symboles, mots ou expressions à remplacer. Par exemple, remplacer &quot;_&quot; par &quot; &quot; signifie que les fichiers MP3 dont le nom contient des tirets bas recevront des tags avec des espaces à la place.</translation>
    </message>
    <message>
        <source>Here you can set symbols, words or phrases you want to replace. For example, substituting &quot;?&quot; with &quot;-&quot; means that MP3 files with tags containing question mark will be named with dash instead.</source>
        <translation>Indiquez ici les symboles, mots ou expressions à remplacer. Par exemple, remplacer &quot;?&quot; par &quot;-&quot; signifie que les fichiers MP3 dont les tags contiennent un point d&apos;interrogation seront nommés avec un tiret à la place.</translation>
    </message>
    <message>
        <source>Substitutions</source>
        <translation>Substitutions</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>frmSubstitutionsAdd</name>
    <message>
        <source>Add Substitution</source>
        <translation>Ajouter une substitution</translation>
    </message>
    <message>
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>Type the text to replace and its replacement.</source>
        <translation>Saisissez le texte à remplacer et son remplacement.</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Remplacer&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Par&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Détails «</translation>
    </message>
    <message>
        <source>Details »</source>
        <translation>Détails&#xa0;»</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>&amp;Save Log</source>
        <translation>&amp;Enregistrer le rapport</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler l&apos;opération</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tagging Summary</source>
        <translation>Résumé de l&apos;écriture des tags</translation>
    </message>
    <message>
        <source>Rename Summary</source>
        <translation>Résumé du renommage</translation>
    </message>
    <message>
        <source>Undo Summary</source>
        <translation>Résumé de l&apos;annulation</translation>
    </message>
    <message>
        <source>Cover Export Summary</source>
        <translation>Résumé de l&apos;exportation des pochettes</translation>
    </message>
    <message>
        <source>The log was not saved: %1</source>
        <translation>Le rapport n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The undo journal of this run takes %1 MB, more than the %2 MB all runs may take; it is kept whole, and older runs were dropped.</source>
        <translation>Le journal d&apos;annulation de cette opération occupe %1 Mo, plus que les %2 Mo permis pour toutes les opérations&#xa0;; il est gardé en entier, et des opérations plus anciennes ont été supprimées.</translation>
    </message>
</context>
</TS>
