<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Ejecutando Mendfill...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>Tamaño
del marcador</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Abrir un archivo existente</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Guardar máscara</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Guardar la máscara en el disco</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Cargar máscara</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Cargar la máscara desde el disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Guardar la imagen con otro nombre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Cerrar esta imagen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Pegar desde el portapapeles</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Cargar la imagen desde el portapapeles</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Cambia la configuración general del programa</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>Borrar zona de origen</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>Iniciar la restauración</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Muestra información sobre la aplicación</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Denos un «Me gusta» en Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Síganos en Twitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Muestra la ayuda de la aplicación</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Muestra la pantalla de bienvenida</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>Borrar las marcas</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>Pintar sobre el objeto no deseado</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>Colocar líneas que guíen el relleno</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Borrar líneas</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>Quitar todas las líneas guía</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Permite seleccionar una zona de la imagen según su color.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Lazo</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Crea una selección a mano alzada</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Lazo poligonal</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Crea una selección poligonal.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Mover imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Archivo cargado</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>No se puede leer una imagen del portapapeles.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Abrir máscara</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>El tamaño de la máscara no coincide con el de la imagen.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>La máscara está vacía.</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>El área marcada no se puede rellenar con el resto de la imagen.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Suscríbase a nuestro boletín para estar al día de novedades, descuentos y regalos.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>Su correo electrónico:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Denos un «Me gusta» en Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Síganos en Twitter</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Escriba una dirección de correo electrónico.</translation>
    </message>
</context>
</TS>
