<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Mendfill in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Dimensione
pennarello</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Apri un file esistente</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Salva maschera</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Salva la maschera su disco</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Carica maschera</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Carica la maschera da disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Salva l&apos;immagine</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Salva l&apos;immagine con un nuovo nome</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Chiudi questa immagine</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copia l&apos;immagine negli appunti</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Incolla dagli appunti</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Carica l&apos;immagine dagli appunti</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ripeti l&apos;azione annullata in precedenza</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifica le impostazioni generali del programma</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>Cancella area sorgente</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>Avvia il restauro</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Mostra le informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Metti «Mi piace» su Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Seguici su Twitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Mostra la guida dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Mostra la schermata di benvenuto</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Cancella i segni</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Pennarello</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Dipingi sopra l&apos;oggetto indesiderato</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>Posiziona linee per guidare il riempimento</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Cancella linee</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>Rimuovi tutte le linee guida</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Bacchetta magica</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Consente di selezionare un&apos;area dell&apos;immagine in base al colore.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selezione a mano libera</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonale</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selezione poligonale.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Sposta immagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Mostra originale</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Impossibile leggere un&apos;immagine dagli appunti.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>File salvato</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Apri maschera</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Le dimensioni della maschera non corrispondono a quelle dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>La maschera è vuota.</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>L&apos;area contrassegnata non può essere riempita con il resto dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Iscriviti alla nostra newsletter per restare aggiornato su novità, sconti e omaggi.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>La tua email:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Metti «Mi piace» su Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Seguici su Twitter</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Inserisci un indirizzo email.</translation>
    </message>
</context>
</TS>
