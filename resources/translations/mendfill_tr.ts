<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>Mendfill çalışıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>İşaretleyici
boyutu</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Aç...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>Var olan bir dosyayı aç</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>Maskeyi kaydet</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>Maskeyi diske kaydet</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>Maske yükle</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>Maskeyi diskten yükle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>Resmi kaydet</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>Resmi yeni bir adla kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>Bu resmi kapat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>Uygulamadan çık</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Resmi panoya kopyala</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>Panodan yapıştır</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>Resmi panodan yükle</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Son işlemi geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Geri alınan işlemi yinele</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>Genel program ayarlarını değiştirir</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Seçimi temizle</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>Kaynak alanı temizle</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>Onarım işlemini başlat</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Uygulama hakkındaki bilgileri göster</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Bizi Facebook&apos;ta beğenin</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Bizi Twitter&apos;da takip edin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>Uygulama yardımını göster</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>Karşılama ekranını göster</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>İşaretleri sil</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>İşaretleyici</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>İstenmeyen nesnenin üzerini boya</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>Kılavuz çizgileri</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>Doldurma işlemini yönlendiren çizgiler yerleştir</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>Çizgileri temizle</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>Tüm kılavuz çizgilerini kaldır</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Sihirli değnek</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>Resmin bir alanını rengine göre seçmenizi sağlar.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>Kement</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>Serbest el seçimi oluşturur</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>Çokgen kement</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>Çokgen seçim oluşturur.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>Resmi taşı</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Son dosyalar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Orijinali göster</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>%1 dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>Dosya yüklendi</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>Resim değiştirildi.
Değişiklikleri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Resim aç</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>Panodan resim okunamıyor.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>%1 dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Dosya kaydedildi</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>Maske aç</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>Maske boyutu resim boyutuyla aynı değil.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>Maske boş.</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>İşaretli alan resmin geri kalanından doldurulamaz.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>Uygulama dili</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>Başlangıçta göster</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Abone ol</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>Haberler, indirimler ve ücretsiz içeriklerden haberdar olmak için bültenimize katılın.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>E-posta adresiniz:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Bizi Facebook&apos;ta beğenin</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Bizi Twitter&apos;da takip edin</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>Bir e-posta adresi girin.</translation>
    </message>
</context>
</TS>
