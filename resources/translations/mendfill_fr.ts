<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Mendfill en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Taille du
marqueur</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Enregistrer le masque sur le disque</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Charger le masque depuis le disque</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Enregistrer l&apos;image sous un nouveau nom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Fermer cette image</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Charger l&apos;image depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir l&apos;action annulée précédemment</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Modifie les réglages généraux du programme</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>Effacer la zone source</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>Lancer la restauration</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Afficher la fenêtre À propos de l&apos;application</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Aimez notre page Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Suivez-nous sur Twitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Afficher l&apos;aide de l&apos;application</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Afficher l&apos;écran d&apos;accueil</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Peindre sur l&apos;objet indésirable</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Lignes guides</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>Placer des lignes pour guider le remplissage</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Effacer les lignes</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>Supprimer toutes les lignes guides</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Baguette magique</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Permet de sélectionner une zone de l&apos;image selon sa couleur.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crée une sélection à main levée</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lasso polygonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crée une sélection polygonale.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Déplacer l&apos;image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Voir l&apos;original</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Impossible de lire une image depuis le presse-papiers.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Fichier enregistré</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Ouvrir un masque</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>La taille du masque ne correspond pas à celle de l&apos;image.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>Le masque est vide.</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>La zone marquée ne peut pas être remplie à partir du reste de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Abonnez-vous à notre lettre d&apos;information pour suivre nos nouveautés, réductions et cadeaux.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Votre adresse e-mail :</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Aimez notre page Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Suivez-nous sur Twitter</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Veuillez saisir une adresse e-mail.</translation>
    </message>
</context>
</TS>
