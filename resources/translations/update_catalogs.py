#!/usr/bin/env python3
"""Writes the translation sources mendfill_<code>.ts of the user interface.

The texts to translate are what lupdate finds in app/ and dialogs/; their translations are the
table below, written once per source text. Run this after a tr() text is added or changed, fill
in any row it reports as missing, and commit the .ts files (the build compiles them to .qm):

    python3 resources/translations/update_catalogs.py
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

LANGUAGES = ["ar", "de", "es", "fr", "it", "ja", "ko", "nb_NO", "pt_BR", "ru", "sr", "tr", "zh"]

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOURCE_FOLDERS = ["app", "dialogs"]

NBSP = "\u00a0"

# Source text -> translation per language. A text used in several classes is translated once.
TRANSLATIONS = {
    "Mendfilling...": dict(
        ar="جارٍ تنفيذ Mendfill...", de="Mendfill wird ausgeführt...",
        es="Ejecutando Mendfill...", fr="Mendfill en cours...", it="Mendfill in corso...",
        ja="Mendfill を実行中...", ko="Mendfill 실행 중...", nb_NO="Kjører Mendfill...",
        pt_BR="Executando o Mendfill...", ru="Выполняется Mendfill...",
        sr="Mendfill је у току...", tr="Mendfill çalışıyor...", zh="正在执行 Mendfill..."),
    "Cancel": dict(
        ar="إلغاء", de="Abbrechen", es="Cancelar", fr="Annuler", it="Annulla", ja="キャンセル",
        ko="취소", nb_NO="Avbryt", pt_BR="Cancelar", ru="Отмена", sr="Откажи", tr="İptal",
        zh="取消"),
    "Marker\nSize": dict(
        ar="حجم\nالقلم", de="Marker-\ngröße", es="Tamaño\ndel marcador", fr="Taille du\nmarqueur",
        it="Dimensione\npennarello", ja="マーカー\nサイズ", ko="마커\n크기", nb_NO="Markør-\nstørrelse",
        pt_BR="Tamanho\ndo marcador", ru="Размер\nмаркера", sr="Величина\nмаркера",
        tr="İşaretleyici\nboyutu", zh="标记笔\n大小"),
    "Tolerance": dict(
        ar="التفاوت", de="Toleranz", es="Tolerancia", fr="Tolérance", it="Tolleranza",
        ja="許容値", ko="허용치", nb_NO="Toleranse", pt_BR="Tolerância", ru="Допуск",
        sr="Толеранција", tr="Tolerans", zh="容差"),
    "Open...": dict(
        ar="فتح...", de="Öffnen...", es="Abrir...", fr="Ouvrir...", it="Apri...", ja="開く...",
        ko="열기...", nb_NO="Åpne...", pt_BR="Abrir...", ru="Открыть...", sr="Отвори...",
        tr="Aç...", zh="打开..."),
    "Open an existing file": dict(
        ar="فتح ملف موجود", de="Eine vorhandene Datei öffnen", es="Abrir un archivo existente",
        fr="Ouvrir un fichier existant", it="Apri un file esistente", ja="既存のファイルを開きます",
        ko="기존 파일을 엽니다", nb_NO="Åpne en eksisterende fil", pt_BR="Abrir um arquivo existente",
        ru="Открыть существующий файл", sr="Отвори постојећу датотеку",
        tr="Var olan bir dosyayı aç", zh="打开现有文件"),
    "Save Mask": dict(
        ar="حفظ القناع", de="Maske speichern", es="Guardar máscara", fr="Enregistrer le masque",
        it="Salva maschera", ja="マスクを保存", ko="마스크 저장", nb_NO="Lagre maske",
        pt_BR="Salvar máscara", ru="Сохранить маску", sr="Сачувај маску", tr="Maskeyi kaydet",
        zh="保存蒙版"),
    "Save the mask to disk": dict(
        ar="حفظ القناع على القرص", de="Die Maske auf dem Datenträger speichern",
        es="Guardar la máscara en el disco", fr="Enregistrer le masque sur le disque",
        it="Salva la maschera su disco", ja="マスクをディスクに保存します",
        ko="마스크를 디스크에 저장합니다", nb_NO="Lagre masken på disken",
        pt_BR="Salvar a máscara no disco", ru="Сохранить маску на диск",
        sr="Сачувај маску на диск", tr="Maskeyi diske kaydet", zh="将蒙版保存到磁盘"),
    "Load Mask": dict(
        ar="تحميل القناع", de="Maske laden", es="Cargar máscara", fr="Charger un masque",
        it="Carica maschera", ja="マスクを読み込む", ko="마스크 불러오기", nb_NO="Last inn maske",
        pt_BR="Carregar máscara", ru="Загрузить маску", sr="Учитај маску", tr="Maske yükle",
        zh="载入蒙版"),
    "Load the mask from disk": dict(
        ar="تحميل القناع من القرص", de="Eine Maske vom Datenträger laden",
        es="Cargar la máscara desde el disco", fr="Charger le masque depuis le disque",
        it="Carica la maschera da disco", ja="ディスクからマスクを読み込みます",
        ko="디스크에서 마스크를 불러옵니다", nb_NO="Last inn masken fra disken",
        pt_BR="Carregar a máscara do disco", ru="Загрузить маску с диска",
        sr="Учитај маску са диска", tr="Maskeyi diskten yükle", zh="从磁盘载入蒙版"),
    "Save": dict(
        ar="حفظ", de="Speichern", es="Guardar", fr="Enregistrer", it="Salva", ja="保存",
        ko="저장", nb_NO="Lagre", pt_BR="Salvar", ru="Сохранить", sr="Сачувај", tr="Kaydet",
        zh="保存"),
    "Save the image": dict(
        ar="حفظ الصورة", de="Das Bild speichern", es="Guardar la imagen",
        fr="Enregistrer l'image", it="Salva l'immagine", ja="画像を保存します",
        ko="이미지를 저장합니다", nb_NO="Lagre bildet", pt_BR="Salvar a imagem",
        ru="Сохранить изображение", sr="Сачувај слику", tr="Resmi kaydet", zh="保存图像"),
    "Save As...": dict(
        ar="حفظ باسم...", de="Speichern unter...", es="Guardar como...",
        fr="Enregistrer sous...", it="Salva con nome...", ja="名前を付けて保存...",
        ko="다른 이름으로 저장...", nb_NO="Lagre som...", pt_BR="Salvar como...",
        ru="Сохранить как...", sr="Сачувај као...", tr="Farklı kaydet...", zh="另存为..."),
    "Save the image under a new name": dict(
        ar="حفظ الصورة باسم جديد", de="Das Bild unter einem neuen Namen speichern",
        es="Guardar la imagen con otro nombre", fr="Enregistrer l'image sous un nouveau nom",
        it="Salva l'immagine con un nuovo nome", ja="画像を新しい名前で保存します",
        ko="이미지를 새 이름으로 저장합니다", nb_NO="Lagre bildet med et nytt navn",
        pt_BR="Salvar a imagem com um novo nome", ru="Сохранить изображение под новым именем",
        sr="Сачувај слику под новим именом", tr="Resmi yeni bir adla kaydet",
        zh="以新名称保存图像"),
    "Close": dict(
        ar="إغلاق", de="Schließen", es="Cerrar", fr="Fermer", it="Chiudi", ja="閉じる",
        ko="닫기", nb_NO="Lukk", pt_BR="Fechar", ru="Закрыть", sr="Затвори", tr="Kapat",
        zh="关闭"),
    "Close this image": dict(
        ar="إغلاق هذه الصورة", de="Dieses Bild schließen", es="Cerrar esta imagen",
        fr="Fermer cette image", it="Chiudi questa immagine", ja="この画像を閉じます",
        ko="이 이미지를 닫습니다", nb_NO="Lukk dette bildet", pt_BR="Fechar esta imagem",
        ru="Закрыть это изображение", sr="Затвори ову слику", tr="Bu resmi kapat",
        zh="关闭此图像"),
    "Exit": dict(
        ar="خروج", de="Beenden", es="Salir", fr="Quitter", it="Esci", ja="終了", ko="종료",
        nb_NO="Avslutt", pt_BR="Sair", ru="Выход", sr="Изађи", tr="Çıkış", zh="退出"),
    "Exit the application": dict(
        ar="الخروج من التطبيق", de="Die Anwendung beenden", es="Salir de la aplicación",
        fr="Quitter l'application", it="Esci dall'applicazione", ja="アプリケーションを終了します",
        ko="프로그램을 종료합니다", nb_NO="Avslutt programmet", pt_BR="Sair do aplicativo",
        ru="Выйти из приложения", sr="Изађи из програма", tr="Uygulamadan çık",
        zh="退出应用程序"),
    "Copy to Clipboard": dict(
        ar="نسخ إلى الحافظة", de="In die Zwischenablage kopieren", es="Copiar al portapapeles",
        fr="Copier dans le presse-papiers", it="Copia negli appunti", ja="クリップボードにコピー",
        ko="클립보드에 복사", nb_NO="Kopier til utklippstavlen",
        pt_BR="Copiar para a área de transferência", ru="Копировать в буфер обмена",
        sr="Копирај у оставу", tr="Panoya kopyala", zh="复制到剪贴板"),
    "Copy image to clipboard": dict(
        ar="نسخ الصورة إلى الحافظة", de="Das Bild in die Zwischenablage kopieren",
        es="Copiar la imagen al portapapeles", fr="Copier l'image dans le presse-papiers",
        it="Copia l'immagine negli appunti", ja="画像をクリップボードにコピーします",
        ko="이미지를 클립보드에 복사합니다", nb_NO="Kopier bildet til utklippstavlen",
        pt_BR="Copiar a imagem para a área de transferência",
        ru="Копировать изображение в буфер обмена", sr="Копирај слику у оставу",
        tr="Resmi panoya kopyala", zh="将图像复制到剪贴板"),
    "Paste from Clipboard": dict(
        ar="لصق من الحافظة", de="Aus der Zwischenablage einfügen",
        es="Pegar desde el portapapeles", fr="Coller depuis le presse-papiers",
        it="Incolla dagli appunti", ja="クリップボードから貼り付け", ko="클립보드에서 붙여넣기",
        nb_NO="Lim inn fra utklippstavlen", pt_BR="Colar da área de transferência",
        ru="Вставить из буфера обмена", sr="Налепи из оставе", tr="Panodan yapıştır",
        zh="从剪贴板粘贴"),
    "Load the image from clipboard": dict(
        ar="تحميل الصورة من الحافظة", de="Das Bild aus der Zwischenablage laden",
        es="Cargar la imagen desde el portapapeles",
        fr="Charger l'image depuis le presse-papiers", it="Carica l'immagine dagli appunti",
        ja="クリップボードから画像を読み込みます", ko="클립보드에서 이미지를 불러옵니다",
        nb_NO="Last inn bildet fra utklippstavlen",
        pt_BR="Carregar a imagem da área de transferência",
        ru="Загрузить изображение из буфера обмена", sr="Учитај слику из оставе",
        tr="Resmi panodan yükle", zh="从剪贴板载入图像"),
    "Clear List": dict(
        ar="مسح القائمة", de="Liste leeren", es="Borrar lista", fr="Effacer la liste",
        it="Svuota elenco", ja="一覧を消去", ko="목록 지우기", nb_NO="Tøm listen",
        pt_BR="Limpar lista", ru="Очистить список", sr="Очисти листу", tr="Listeyi temizle",
        zh="清除列表"),
    "Undo": dict(
        ar="تراجع", de="Rückgängig", es="Deshacer", fr="Annuler", it="Annulla", ja="元に戻す",
        ko="실행 취소", nb_NO="Angre", pt_BR="Desfazer", ru="Отменить", sr="Опозови",
        tr="Geri al", zh="撤销"),
    "Undo the last action": dict(
        ar="التراجع عن آخر إجراء", de="Die letzte Aktion rückgängig machen",
        es="Deshacer la última acción", fr="Annuler la dernière action",
        it="Annulla l'ultima azione", ja="最後の操作を元に戻します", ko="마지막 작업을 취소합니다",
        nb_NO="Angre den siste handlingen", pt_BR="Desfazer a última ação",
        ru="Отменить последнее действие", sr="Опозови последњу радњу", tr="Son işlemi geri al",
        zh="撤销上一步操作"),
    "Redo": dict(
        ar="إعادة", de="Wiederholen", es="Rehacer", fr="Rétablir", it="Ripeti", ja="やり直し",
        ko="다시 실행", nb_NO="Gjør om", pt_BR="Refazer", ru="Повторить", sr="Понови",
        tr="Yinele", zh="重做"),
    "Redo the previously undone action": dict(
        ar="إعادة الإجراء الذي تم التراجع عنه", de="Die zuletzt rückgängig gemachte Aktion wiederholen",
        es="Rehacer la última acción deshecha", fr="Rétablir l'action annulée précédemment",
        it="Ripeti l'azione annullata in precedenza", ja="元に戻した操作をやり直します",
        ko="취소한 작업을 다시 실행합니다", nb_NO="Gjør om handlingen som ble angret",
        pt_BR="Refazer a ação desfeita anteriormente", ru="Повторить отменённое действие",
        sr="Понови претходно опозвану радњу", tr="Geri alınan işlemi yinele",
        zh="重做上一步撤销的操作"),
    "Preferences": dict(
        ar="التفضيلات", de="Einstellungen", es="Preferencias", fr="Préférences",
        it="Preferenze", ja="環境設定", ko="환경설정", nb_NO="Innstillinger",
        pt_BR="Preferências", ru="Настройки", sr="Подешавања", tr="Tercihler", zh="首选项"),
    "Changes the general program settings": dict(
        ar="تغيير الإعدادات العامة للبرنامج", de="Ändert die allgemeinen Programmeinstellungen",
        es="Cambia la configuración general del programa",
        fr="Modifie les réglages généraux du programme",
        it="Modifica le impostazioni generali del programma",
        ja="プログラムの全般的な設定を変更します", ko="프로그램의 일반 설정을 변경합니다",
        nb_NO="Endrer de generelle innstillingene for programmet",
        pt_BR="Altera as configurações gerais do programa", ru="Изменить общие настройки программы",
        sr="Мења опште поставке програма", tr="Genel program ayarlarını değiştirir",
        zh="更改程序的常规设置"),
    "Clear Selection": dict(
        ar="مسح التحديد", de="Auswahl löschen", es="Borrar selección", fr="Effacer la sélection",
        it="Cancella selezione", ja="選択範囲を消去", ko="선택 영역 지우기", nb_NO="Fjern markeringen",
        pt_BR="Limpar seleção", ru="Очистить выделение", sr="Очисти избор", tr="Seçimi temizle",
        zh="清除选区"),
    "Clear Donor": dict(
        ar="مسح منطقة المصدر", de="Quellbereich löschen", es="Borrar zona de origen",
        fr="Effacer la zone source", it="Cancella area sorgente", ja="ソース領域を消去",
        ko="소스 영역 지우기", nb_NO="Fjern kildeområdet", pt_BR="Limpar área de origem",
        ru="Очистить источник", sr="Очисти изворну област", tr="Kaynak alanı temizle",
        zh="清除来源区域"),
    # The product's name, also the name of the command that runs the fill.
    "Mendfill": dict(
        ar="Mendfill", de="Mendfill", es="Mendfill", fr="Mendfill", it="Mendfill", ja="Mendfill",
        ko="Mendfill", nb_NO="Mendfill", pt_BR="Mendfill", ru="Mendfill", sr="Mendfill",
        tr="Mendfill", zh="Mendfill"),
    # Shown beside the run button: removes the marked object from the picture.
    "Erase": dict(
        ar="إزالة", de="Entfernen", es="Eliminar", fr="Effacer", it="Rimuovi", ja="除去",
        ko="제거", nb_NO="Fjern", pt_BR="Remover", ru="Удалить", sr="Уклони", tr="Kaldır",
        zh="消除"),
    "Start Restoration Process": dict(
        ar="بدء عملية الترميم", de="Restaurierung starten", es="Iniciar la restauración",
        fr="Lancer la restauration", it="Avvia il restauro", ja="修復処理を開始します",
        ko="복원 작업을 시작합니다", nb_NO="Start restaureringen", pt_BR="Iniciar a restauração",
        ru="Запустить реставрацию", sr="Покрени рестаурацију", tr="Onarım işlemini başlat",
        zh="开始修复"),
    "Zoom In": dict(
        ar="تكبير", de="Vergrößern", es="Acercar", fr="Zoom avant", it="Ingrandisci", ja="拡大",
        ko="확대", nb_NO="Zoom inn", pt_BR="Ampliar", ru="Увеличить", sr="Увећај",
        tr="Yakınlaştır", zh="放大"),
    "Normal View": dict(
        ar="الحجم الفعلي", de="Originalgröße", es="Tamaño real", fr="Taille réelle",
        it="Dimensioni reali", ja="等倍表示", ko="실제 크기", nb_NO="Faktisk størrelse",
        pt_BR="Tamanho real", ru="Реальный размер", sr="Стварна величина", tr="Gerçek boyut",
        zh="实际大小"),
    "Zoom Out": dict(
        ar="تصغير", de="Verkleinern", es="Alejar", fr="Zoom arrière", it="Riduci", ja="縮小",
        ko="축소", nb_NO="Zoom ut", pt_BR="Reduzir", ru="Уменьшить", sr="Умањи",
        tr="Uzaklaştır", zh="缩小"),
    "Zoom to Fit": dict(
        ar="ملاءمة للنافذة", de="An Fenster anpassen", es="Ajustar a la ventana",
        fr="Ajuster à la fenêtre", it="Adatta alla finestra", ja="ウィンドウに合わせる",
        ko="창에 맞추기", nb_NO="Tilpass til vinduet", pt_BR="Ajustar à janela",
        ru="По размеру окна", sr="Уклопи у прозор", tr="Pencereye sığdır", zh="适合窗口"),
    "About": dict(
        ar="حول البرنامج", de="Über", es="Acerca de", fr="À propos", it="Informazioni", ja="バージョン情報",
        ko="정보", nb_NO="Om", pt_BR="Sobre", ru="О программе", sr="О програму", tr="Hakkında",
        zh="关于"),
    "Show the application's About box": dict(
        ar="عرض معلومات حول التطبيق", de="Informationen über die Anwendung anzeigen",
        es="Muestra información sobre la aplicación",
        fr="Afficher la fenêtre À propos de l'application",
        it="Mostra le informazioni sull'applicazione",
        ja="アプリケーションのバージョン情報を表示します", ko="프로그램 정보를 표시합니다",
        nb_NO="Vis informasjon om programmet", pt_BR="Mostrar informações sobre o aplicativo",
        ru="Показать сведения о программе", sr="Прикажи податке о програму",
        tr="Uygulama hakkındaki bilgileri göster", zh="显示应用程序的“关于”对话框"),
    "Share": dict(
        ar="مشاركة", de="Teilen", es="Compartir", fr="Partager", it="Condividi", ja="共有",
        ko="공유", nb_NO="Del", pt_BR="Compartilhar", ru="Поделиться", sr="Подели",
        tr="Paylaş", zh="分享"),
    "Like us on Facebook": dict(
        ar="سجّل إعجابك بنا على فيسبوك", de="Besuchen Sie uns auf Facebook",
        es="Denos un «Me gusta» en Facebook", fr="Aimez notre page Facebook",
        it="Metti «Mi piace» su Facebook", ja="Facebook で「いいね！」する",
        ko="Facebook에서 좋아요 누르기", nb_NO="Lik oss på Facebook",
        pt_BR="Curta nossa página no Facebook", ru="Оцените нас в Facebook",
        sr="Лајкујте нас на Фејсбуку", tr="Bizi Facebook'ta beğenin",
        zh="在 Facebook 上为我们点赞"),
    "Twitter": dict(
        ar="تويتر", de="Twitter", es="Twitter", fr="Twitter", it="Twitter", ja="Twitter",
        ko="트위터", nb_NO="Twitter", pt_BR="Twitter", ru="Twitter", sr="Твитер",
        tr="Twitter", zh="Twitter"),
    "Follow us on Twitter": dict(
        ar="تابعنا على تويتر", de="Folgen Sie uns auf Twitter", es="Síganos en Twitter",
        fr="Suivez-nous sur Twitter", it="Seguici su Twitter", ja="Twitter でフォローする",
        ko="트위터에서 팔로우하기", nb_NO="Følg oss på Twitter", pt_BR="Siga-nos no Twitter",
        ru="Читайте нас в Twitter", sr="Пратите нас на Твитеру",
        tr="Bizi Twitter'da takip edin", zh="在 Twitter 上关注我们"),
    "Help": dict(
        ar="مساعدة", de="Hilfe", es="Ayuda", fr="Aide", it="Aiuto", ja="ヘルプ", ko="도움말",
        nb_NO="Hjelp", pt_BR="Ajuda", ru="Справка", sr="Помоћ", tr="Yardım", zh="帮助"),
    "Show the application's Help": dict(
        ar="عرض تعليمات التطبيق", de="Die Hilfe zur Anwendung anzeigen",
        es="Muestra la ayuda de la aplicación", fr="Afficher l'aide de l'application",
        it="Mostra la guida dell'applicazione", ja="アプリケーションのヘルプを表示します",
        ko="프로그램 도움말을 표시합니다", nb_NO="Vis hjelpen for programmet",
        pt_BR="Mostrar a ajuda do aplicativo", ru="Показать справку по программе",
        sr="Прикажи помоћ за програм", tr="Uygulama yardımını göster",
        zh="显示应用程序帮助"),
    "Welcome": dict(
        ar="مرحبًا", de="Willkommen", es="Bienvenida", fr="Bienvenue", it="Benvenuto",
        ja="ようこそ", ko="환영합니다", nb_NO="Velkommen", pt_BR="Boas-vindas",
        ru="Добро пожаловать", sr="Добродошлица", tr="Hoş geldiniz", zh="欢迎"),
    "Show the application's Welcome ": dict(
        ar="عرض نافذة الترحيب", de="Den Willkommensbildschirm anzeigen",
        es="Muestra la pantalla de bienvenida", fr="Afficher l'écran d'accueil",
        it="Mostra la schermata di benvenuto", ja="ようこそ画面を表示します",
        ko="환영 화면을 표시합니다", nb_NO="Vis velkomstvinduet",
        pt_BR="Mostrar a tela de boas-vindas", ru="Показать окно приветствия",
        sr="Прикажи екран добродошлице", tr="Karşılama ekranını göster", zh="显示欢迎界面"),
    "Eraser": dict(
        ar="الممحاة", de="Radiergummi", es="Borrador", fr="Gomme", it="Gomma", ja="消しゴム",
        ko="지우개", nb_NO="Viskelær", pt_BR="Borracha", ru="Ластик", sr="Гумица",
        tr="Silgi", zh="橡皮擦"),
    "Erase markings": dict(
        ar="مسح العلامات", de="Markierungen wegradieren", es="Borrar las marcas",
        fr="Effacer les marques", it="Cancella i segni", ja="マーキングを消去します",
        ko="표시를 지웁니다", nb_NO="Visk ut markeringer", pt_BR="Apagar as marcações",
        ru="Стереть пометки", sr="Обриши ознаке", tr="İşaretleri sil", zh="擦除标记"),
    "Mask": dict(
        ar="القناع", de="Maske", es="Máscara", fr="Masque", it="Maschera", ja="マスク",
        ko="마스크", nb_NO="Maske", pt_BR="Máscara", ru="Маска", sr="Маска", tr="Maske",
        zh="蒙版"),
    # The area the fill may copy texture from.
    "Donor": dict(
        ar="المصدر", de="Quellbereich", es="Origen", fr="Source", it="Sorgente", ja="ソース",
        ko="소스", nb_NO="Kilde", pt_BR="Origem", ru="Источник", sr="Извор", tr="Kaynak",
        zh="来源"),
    "Marker": dict(
        ar="قلم التحديد", de="Marker", es="Marcador", fr="Marqueur", it="Pennarello",
        ja="マーカー", ko="마커", nb_NO="Markør", pt_BR="Marcador", ru="Маркер", sr="Маркер",
        tr="İşaretleyici", zh="标记笔"),
    "Paint over unwanted object": dict(
        ar="ارسم فوق العنصر غير المرغوب فيه", de="Unerwünschtes Objekt übermalen",
        es="Pintar sobre el objeto no deseado", fr="Peindre sur l'objet indésirable",
        it="Dipingi sopra l'oggetto indesiderato", ja="不要なオブジェクトを塗りつぶします",
        ko="원치 않는 개체 위에 칠합니다", nb_NO="Mal over uønsket objekt",
        pt_BR="Pintar sobre o objeto indesejado", ru="Закрасить ненужный объект",
        sr="Обоји преко нежељеног објекта", tr="İstenmeyen nesnenin üzerini boya",
        zh="涂抹不需要的对象"),
    "Guide Lines": dict(
        ar="خطوط التوجيه", de="Hilfslinien", es="Líneas guía", fr="Lignes guides",
        it="Linee guida", ja="ガイド線", ko="안내선", nb_NO="Hjelpelinjer", pt_BR="Linhas-guia",
        ru="Направляющие", sr="Линије водиље", tr="Kılavuz çizgileri", zh="参考线"),
    "Place lines to guide the mendfilling process": dict(
        ar="ضع خطوطًا لتوجيه عملية الملء", de="Linien setzen, die das Auffüllen lenken",
        es="Colocar líneas que guíen el relleno", fr="Placer des lignes pour guider le remplissage",
        it="Posiziona linee per guidare il riempimento", ja="補完処理を導く線を配置します",
        ko="채우기 과정을 안내할 선을 배치합니다", nb_NO="Plasser linjer som styrer utfyllingen",
        pt_BR="Posicionar linhas para guiar o preenchimento",
        ru="Расставить линии, направляющие заполнение",
        sr="Постави линије које усмеравају попуњавање",
        tr="Doldurma işlemini yönlendiren çizgiler yerleştir", zh="放置线条以引导填充过程"),
    "Clear Lines": dict(
        ar="مسح الخطوط", de="Linien löschen", es="Borrar líneas", fr="Effacer les lignes",
        it="Cancella linee", ja="線を消去", ko="선 지우기", nb_NO="Fjern linjene",
        pt_BR="Limpar linhas", ru="Удалить линии", sr="Обриши линије", tr="Çizgileri temizle",
        zh="清除线条"),
    "Remove all Guide Lines": dict(
        ar="إزالة كل خطوط التوجيه", de="Alle Hilfslinien entfernen",
        es="Quitar todas las líneas guía", fr="Supprimer toutes les lignes guides",
        it="Rimuovi tutte le linee guida", ja="すべてのガイド線を削除します",
        ko="모든 안내선을 제거합니다", nb_NO="Fjern alle hjelpelinjer",
        pt_BR="Remover todas as linhas-guia", ru="Удалить все направляющие",
        sr="Уклони све линије водиље", tr="Tüm kılavuz çizgilerini kaldır",
        zh="删除所有参考线"),
    "Magic Wand": dict(
        ar="العصا السحرية", de="Zauberstab", es="Varita mágica", fr="Baguette magique",
        it="Bacchetta magica", ja="自動選択", ko="자동 선택", nb_NO="Tryllestav",
        pt_BR="Varinha mágica", ru="Волшебная палочка", sr="Чаробни штапић",
        tr="Sihirli değnek", zh="魔棒"),
    "Allows you to select an area of an image based on its colour.": dict(
        ar="يتيح لك تحديد منطقة من الصورة بناءً على لونها.",
        de="Wählt einen Bildbereich anhand seiner Farbe aus.",
        es="Permite seleccionar una zona de la imagen según su color.",
        fr="Permet de sélectionner une zone de l'image selon sa couleur.",
        it="Consente di selezionare un'area dell'immagine in base al colore.",
        ja="色をもとに画像の範囲を選択します。", ko="색상을 기준으로 이미지의 영역을 선택합니다.",
        nb_NO="Lar deg velge et område i bildet ut fra fargen.",
        pt_BR="Permite selecionar uma área da imagem com base na cor.",
        ru="Позволяет выделить область изображения по её цвету.",
        sr="Омогућава избор области слике на основу њене боје.",
        tr="Resmin bir alanını rengine göre seçmenizi sağlar.", zh="根据颜色选择图像中的区域。"),
    "Lasso": dict(
        ar="اللاسو", de="Lasso", es="Lazo", fr="Lasso", it="Lazo", ja="なげなわ", ko="올가미",
        nb_NO="Lasso", pt_BR="Laço", ru="Лассо", sr="Ласо", tr="Kement", zh="套索"),
    "Creates free-hand selection": dict(
        ar="ينشئ تحديدًا حرًا باليد", de="Erstellt eine Freihandauswahl",
        es="Crea una selección a mano alzada", fr="Crée une sélection à main levée",
        it="Crea una selezione a mano libera", ja="フリーハンドで選択範囲を作成します",
        ko="자유형 선택 영역을 만듭니다", nb_NO="Lager et frihåndsutvalg",
        pt_BR="Cria uma seleção à mão livre", ru="Создаёт произвольное выделение",
        sr="Прави слободоручни избор", tr="Serbest el seçimi oluşturur", zh="创建手绘选区"),
    "Polygonal Lasso": dict(
        ar="اللاسو المضلّع", de="Polygon-Lasso", es="Lazo poligonal", fr="Lasso polygonal",
        it="Lazo poligonale", ja="多角形選択", ko="다각형 올가미", nb_NO="Polygonlasso",
        pt_BR="Laço poligonal", ru="Многоугольное лассо", sr="Полигонално ласо",
        tr="Çokgen kement", zh="多边形套索"),
    "Creates polygonal selection.": dict(
        ar="ينشئ تحديدًا مضلّعًا.", de="Erstellt eine Polygonauswahl.",
        es="Crea una selección poligonal.", fr="Crée une sélection polygonale.",
        it="Crea una selezione poligonale.", ja="多角形の選択範囲を作成します。",
        ko="다각형 선택 영역을 만듭니다.", nb_NO="Lager et polygonutvalg.",
        pt_BR="Cria uma seleção poligonal.", ru="Создаёт многоугольное выделение.",
        sr="Прави полигонални избор.", tr="Çokgen seçim oluşturur.", zh="创建多边形选区。"),
    "Move Image": dict(
        ar="تحريك الصورة", de="Bild verschieben", es="Mover imagen", fr="Déplacer l'image",
        it="Sposta immagine", ja="画像を移動", ko="이미지 이동", nb_NO="Flytt bildet",
        pt_BR="Mover imagem", ru="Перемещение изображения", sr="Помери слику",
        tr="Resmi taşı", zh="移动图像"),
    "File": dict(
        ar="ملف", de="Datei", es="Archivo", fr="Fichier", it="File", ja="ファイル", ko="파일",
        nb_NO="Fil", pt_BR="Arquivo", ru="Файл", sr="Датотека", tr="Dosya", zh="文件"),
    "Recent Files": dict(
        ar="الملفات الأخيرة", de="Zuletzt geöffnete Dateien", es="Archivos recientes",
        fr="Fichiers récents", it="File recenti", ja="最近使ったファイル", ko="최근 파일",
        nb_NO="Nylige filer", pt_BR="Arquivos recentes", ru="Недавние файлы",
        sr="Недавне датотеке", tr="Son dosyalar", zh="最近的文件"),
    "Edit": dict(
        ar="تحرير", de="Bearbeiten", es="Edición", fr="Édition", it="Modifica", ja="編集",
        ko="편집", nb_NO="Rediger", pt_BR="Editar", ru="Правка", sr="Уређивање", tr="Düzen",
        zh="编辑"),
    "View": dict(
        ar="عرض", de="Ansicht", es="Ver", fr="Affichage", it="Visualizza", ja="表示", ko="보기",
        nb_NO="Vis", pt_BR="Exibir", ru="Вид", sr="Приказ", tr="Görünüm", zh="视图"),
    # Shows the file as stored on disk while the button is held.
    "View Original": dict(
        ar="عرض الأصل", de="Original anzeigen", es="Ver original", fr="Voir l'original",
        it="Mostra originale", ja="元の画像を表示", ko="원본 보기", nb_NO="Vis originalen",
        pt_BR="Ver original", ru="Показать оригинал", sr="Прикажи оригинал",
        tr="Orijinali göster", zh="查看原图"),
    "Ready": dict(
        ar="جاهز", de="Bereit", es="Listo", fr="Prêt", it="Pronto", ja="準備完了", ko="준비됨",
        nb_NO="Klar", pt_BR="Pronto", ru="Готово", sr="Спремно", tr="Hazır", zh="就绪"),
    "Cannot read file %1.": dict(
        ar="تعذّرت قراءة الملف %1.", de="Die Datei %1 kann nicht gelesen werden.",
        es="No se puede leer el archivo %1.", fr="Impossible de lire le fichier %1.",
        it="Impossibile leggere il file %1.", ja="ファイル %1 を読み込めません。",
        ko="%1 파일을 읽을 수 없습니다.", nb_NO="Kan ikke lese filen %1.",
        pt_BR="Não foi possível ler o arquivo %1.", ru="Не удаётся прочитать файл %1.",
        sr="Није могуће прочитати датотеку %1.", tr="%1 dosyası okunamıyor.",
        zh="无法读取文件 %1。"),
    "File loaded": dict(
        ar="تم تحميل الملف", de="Datei geladen", es="Archivo cargado", fr="Fichier chargé",
        it="File caricato", ja="ファイルを読み込みました", ko="파일을 불러왔습니다",
        nb_NO="Filen er lastet inn", pt_BR="Arquivo carregado", ru="Файл загружен",
        sr="Датотека је учитана", tr="Dosya yüklendi", zh="文件已载入"),
    "The image has been modified.\nDo you want to save your changes?": dict(
        ar="تم تعديل الصورة.\nهل تريد حفظ التغييرات؟",
        de="Das Bild wurde geändert.\nMöchten Sie die Änderungen speichern?",
        es="La imagen se ha modificado.\n¿Desea guardar los cambios?",
        fr="L'image a été modifiée.\nVoulez-vous enregistrer les modifications" + NBSP + "?",
        it="L'immagine è stata modificata.\nSalvare le modifiche?",
        ja="画像が変更されています。\n変更を保存しますか?",
        ko="이미지가 수정되었습니다.\n변경 내용을 저장하시겠습니까?",
        nb_NO="Bildet er endret.\nVil du lagre endringene?",
        pt_BR="A imagem foi modificada.\nDeseja salvar as alterações?",
        ru="Изображение было изменено.\nСохранить изменения?",
        sr="Слика је измењена.\nДа ли желите да сачувате измене?",
        tr="Resim değiştirildi.\nDeğişiklikleri kaydetmek istiyor musunuz?",
        zh="图像已修改。\n是否保存更改？"),
    "Yes": dict(
        ar="نعم", de="Ja", es="Sí", fr="Oui", it="Sì", ja="はい", ko="예", nb_NO="Ja",
        pt_BR="Sim", ru="Да", sr="Да", tr="Evet", zh="是"),
    "No": dict(
        ar="لا", de="Nein", es="No", fr="Non", it="No", ja="いいえ", ko="아니요", nb_NO="Nei",
        pt_BR="Não", ru="Нет", sr="Не", tr="Hayır", zh="否"),
    "Open Image": dict(
        ar="فتح صورة", de="Bild öffnen", es="Abrir imagen", fr="Ouvrir une image",
        it="Apri immagine", ja="画像を開く", ko="이미지 열기", nb_NO="Åpne bilde",
        pt_BR="Abrir imagem", ru="Открыть изображение", sr="Отвори слику", tr="Resim aç",
        zh="打开图像"),
    "Cannot read image from clipboard.": dict(
        ar="تعذّرت قراءة صورة من الحافظة.",
        de="Aus der Zwischenablage kann kein Bild gelesen werden.",
        es="No se puede leer una imagen del portapapeles.",
        fr="Impossible de lire une image depuis le presse-papiers.",
        it="Impossibile leggere un'immagine dagli appunti.",
        ja="クリップボードから画像を読み込めません。", ko="클립보드에서 이미지를 읽을 수 없습니다.",
        nb_NO="Kan ikke lese et bilde fra utklippstavlen.",
        pt_BR="Não foi possível ler uma imagem da área de transferência.",
        ru="Не удаётся получить изображение из буфера обмена.",
        sr="Није могуће прочитати слику из оставе.", tr="Panodan resim okunamıyor.",
        zh="无法从剪贴板读取图像。"),
    "Save As": dict(
        ar="حفظ باسم", de="Speichern unter", es="Guardar como", fr="Enregistrer sous",
        it="Salva con nome", ja="名前を付けて保存", ko="다른 이름으로 저장", nb_NO="Lagre som",
        pt_BR="Salvar como", ru="Сохранить как", sr="Сачувај као", tr="Farklı kaydet",
        zh="另存为"),
    "Cannot write file %1.": dict(
        ar="تعذّرت كتابة الملف %1.", de="Die Datei %1 kann nicht geschrieben werden.",
        es="No se puede escribir el archivo %1.", fr="Impossible d'écrire le fichier %1.",
        it="Impossibile scrivere il file %1.", ja="ファイル %1 に書き込めません。",
        ko="%1 파일을 쓸 수 없습니다.", nb_NO="Kan ikke skrive filen %1.",
        pt_BR="Não foi possível gravar o arquivo %1.", ru="Не удаётся записать файл %1.",
        sr="Није могуће уписати датотеку %1.", tr="%1 dosyası yazılamıyor.",
        zh="无法写入文件 %1。"),
    "File saved": dict(
        ar="تم حفظ الملف", de="Datei gespeichert", es="Archivo guardado", fr="Fichier enregistré",
        it="File salvato", ja="ファイルを保存しました", ko="파일을 저장했습니다",
        nb_NO="Filen er lagret", pt_BR="Arquivo salvo", ru="Файл сохранён",
        sr="Датотека је сачувана", tr="Dosya kaydedildi", zh="文件已保存"),
    "Open Mask": dict(
        ar="فتح قناع", de="Maske öffnen", es="Abrir máscara", fr="Ouvrir un masque",
        it="Apri maschera", ja="マスクを開く", ko="마스크 열기", nb_NO="Åpne maske",
        pt_BR="Abrir máscara", ru="Открыть маску", sr="Отвори маску", tr="Maske aç",
        zh="打开蒙版"),
    "Mask size not equal image size.": dict(
        ar="حجم القناع لا يساوي حجم الصورة.", de="Die Maske ist nicht so groß wie das Bild.",
        es="El tamaño de la máscara no coincide con el de la imagen.",
        fr="La taille du masque ne correspond pas à celle de l'image.",
        it="Le dimensioni della maschera non corrispondono a quelle dell'immagine.",
        ja="マスクのサイズが画像のサイズと一致しません。", ko="마스크 크기가 이미지 크기와 다릅니다.",
        nb_NO="Masken har ikke samme størrelse som bildet.",
        pt_BR="O tamanho da máscara é diferente do tamanho da imagem.",
        ru="Размер маски не совпадает с размером изображения.",
        sr="Величина маске није једнака величини слике.",
        tr="Maske boyutu resim boyutuyla aynı değil.", zh="蒙版尺寸与图像尺寸不一致。"),
    "Empty mask": dict(
        ar="القناع فارغ", de="Die Maske ist leer.", es="La máscara está vacía.",
        fr="Le masque est vide.", it="La maschera è vuota.", ja="マスクが空です。",
        ko="마스크가 비어 있습니다.", nb_NO="Masken er tom.", pt_BR="A máscara está vazia.",
        ru="Маска пуста.", sr="Маска је празна.", tr="Maske boş.", zh="蒙版为空。"),
    "The marked area can't be filled from the rest of the picture.": dict(
        ar="لا يمكن ملء المنطقة المحددة من بقية الصورة.",
        de="Der markierte Bereich kann nicht aus dem Rest des Bildes gefüllt werden.",
        es="El área marcada no se puede rellenar con el resto de la imagen.",
        fr="La zone marquée ne peut pas être remplie à partir du reste de l'image.",
        it="L'area contrassegnata non può essere riempita con il resto dell'immagine.",
        ja="マークした領域は画像の他の部分から塗りつぶせません。",
        ko="표시한 영역은 사진의 나머지 부분으로 채울 수 없습니다.",
        nb_NO="Det markerte området kan ikke fylles fra resten av bildet.",
        pt_BR="A área marcada não pode ser preenchida com o restante da imagem.",
        ru="Отмеченную область нельзя заполнить из остальной части изображения.",
        sr="Означена област не може да се попуни из остатка слике.",
        tr="İşaretli alan resmin geri kalanından doldurulamaz.",
        zh="无法用图片的其余部分填充标记的区域。"),
    "Quality": dict(
        ar="الجودة", de="Qualität", es="Calidad", fr="Qualité", it="Qualità", ja="画質",
        ko="품질", nb_NO="Kvalitet", pt_BR="Qualidade", ru="Качество", sr="Квалитет",
        tr="Kalite", zh="质量"),
    "Application Language": dict(
        ar="لغة التطبيق", de="Sprache der Anwendung", es="Idioma de la aplicación",
        fr="Langue de l'application", it="Lingua dell'applicazione", ja="表示言語",
        ko="프로그램 언어", nb_NO="Programspråk", pt_BR="Idioma do aplicativo",
        ru="Язык интерфейса", sr="Језик програма", tr="Uygulama dili", zh="界面语言"),
    "Show this on startup": dict(
        ar="إظهار هذه النافذة عند بدء التشغيل", de="Beim Start anzeigen",
        es="Mostrar al iniciar", fr="Afficher au démarrage", it="Mostra all'avvio",
        ja="起動時に表示する", ko="시작할 때 표시", nb_NO="Vis ved oppstart",
        pt_BR="Mostrar ao iniciar", ru="Показывать при запуске", sr="Прикажи при покретању",
        tr="Başlangıçta göster", zh="启动时显示"),
    "Subscribe": dict(
        ar="اشتراك", de="Abonnieren", es="Suscribirse", fr="S'abonner", it="Iscriviti",
        ja="登録", ko="구독", nb_NO="Abonner", pt_BR="Assinar", ru="Подписаться",
        sr="Претплати се", tr="Abone ol", zh="订阅"),
    "Join our newsletter to stay tuned about news, discounts and freebies.": dict(
        ar="اشترك في نشرتنا الإخبارية لتبقى على اطلاع على الأخبار والخصومات والهدايا المجانية.",
        de="Abonnieren Sie unseren Newsletter und bleiben Sie über Neuigkeiten, Rabatte und "
           "Gratisangebote auf dem Laufenden.",
        es="Suscríbase a nuestro boletín para estar al día de novedades, descuentos y regalos.",
        fr="Abonnez-vous à notre lettre d'information pour suivre nos nouveautés, réductions "
           "et cadeaux.",
        it="Iscriviti alla nostra newsletter per restare aggiornato su novità, sconti e omaggi.",
        ja="ニュースレターに登録して、最新情報や割引、無料特典を受け取りましょう。",
        ko="뉴스레터를 구독하고 새 소식, 할인, 무료 혜택을 받아 보세요.",
        nb_NO="Meld deg på nyhetsbrevet vårt for å få med deg nyheter, rabatter og gratistilbud.",
        pt_BR="Assine nossa newsletter para ficar por dentro de novidades, descontos e brindes.",
        ru="Подпишитесь на нашу рассылку, чтобы узнавать о новостях, скидках и бесплатных "
           "предложениях.",
        sr="Пријавите се на наш билтен и будите у току са новостима, попустима и поклонима.",
        tr="Haberler, indirimler ve ücretsiz içeriklerden haberdar olmak için bültenimize "
           "katılın.",
        zh="订阅我们的新闻邮件，及时了解新闻、折扣和免费赠品。"),
    "Your Email:": dict(
        ar="بريدك الإلكتروني:", de="Ihre E-Mail-Adresse:", es="Su correo electrónico:",
        fr="Votre adresse e-mail" + NBSP + ":", it="La tua email:", ja="メールアドレス:",
        ko="이메일:", nb_NO="Din e-postadresse:", pt_BR="Seu e-mail:", ru="Ваш e-mail:",
        sr="Ваша е-адреса:", tr="E-posta adresiniz:", zh="您的电子邮箱："),
    "Empty email": dict(
        ar="لم تُدخل بريدًا إلكترونيًا", de="Bitte geben Sie eine E-Mail-Adresse ein.",
        es="Escriba una dirección de correo electrónico.",
        fr="Veuillez saisir une adresse e-mail.", it="Inserisci un indirizzo email.",
        ja="メールアドレスを入力してください。", ko="이메일 주소를 입력하세요.",
        nb_NO="Skriv inn en e-postadresse.", pt_BR="Informe um endereço de e-mail.",
        ru="Введите адрес e-mail.", sr="Унесите е-адресу.", tr="Bir e-posta adresi girin.",
        zh="请输入电子邮箱地址。"),
}

# Texts of Qt itself that a catalog must carry: the layout direction of the language.
QT_LAYOUT_DIRECTION = {"ar": "RTL"}


def collect_sources():
    """Context name -> list of (source, comment) in the order lupdate reports them."""
    lupdate = os.environ.get("LUPDATE", "lupdate")
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "sources.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        *[os.path.join(ROOT, f) for f in SOURCE_FOLDERS], "-ts", ts],
                       check=True)
        root = ET.parse(ts).getroot()
    contexts = {}
    for context in root.findall("context"):
        messages = contexts.setdefault(context.findtext("name"), [])
        for message in context.findall("message"):
            messages.append((message.findtext("source"), message.findtext("comment")))
    return contexts


def ts_text(text):
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def write_catalog(code, contexts):
    missing = []
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{code}" sourcelanguage="en">']
    sections = list(contexts.items())
    if code in QT_LAYOUT_DIRECTION:
        sections.append(("QGuiApplication", [("QT_LAYOUT_DIRECTION", None)]))
    for name, messages in sections:
        lines += ["<context>", f"    <name>{ts_text(name)}</name>"]
        for source, comment in messages:
            if name == "QGuiApplication":
                translation = QT_LAYOUT_DIRECTION[code]
            else:
                translation = TRANSLATIONS.get(source, {}).get(code)
            lines.append("    <message>")
            lines.append(f"        <source>{ts_text(source)}</source>")
            if comment:
                lines.append(f"        <comment>{ts_text(comment)}</comment>")
            if translation:
                lines.append(f"        <translation>{ts_text(translation)}</translation>")
            else:
                missing.append(f"{name}: {source!r}")
                lines.append('        <translation type="unfinished"></translation>')
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(os.path.join(HERE, f"mendfill_{code}.ts"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return missing


def main():
    contexts = collect_sources()
    missing = set()
    for code in LANGUAGES:
        for entry in write_catalog(code, contexts):
            missing.add(f"{code} {entry}")
    used = {source for messages in contexts.values() for source, _ in messages}
    for source in sorted(set(TRANSLATIONS) - used):
        print(f"unused row: {source!r}")
    for entry in sorted(missing):
        print(f"missing translation: {entry}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
