<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Mendfilling...</source>
        <translation>جارٍ تنفيذ Mendfill...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Marker
Size</source>
        <translation>حجم
القلم</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>التفاوت</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>فتح...</translation>
    </message>
    <message>
        <source>Open an existing file</source>
        <translation>فتح ملف موجود</translation>
    </message>
    <message>
        <source>Save Mask</source>
        <translation>حفظ القناع</translation>
    </message>
    <message>
        <source>Save the mask to disk</source>
        <translation>حفظ القناع على القرص</translation>
    </message>
    <message>
        <source>Load Mask</source>
        <translation>تحميل القناع</translation>
    </message>
    <message>
        <source>Load the mask from disk</source>
        <translation>تحميل القناع من القرص</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Save the image under a new name</source>
        <translation>حفظ الصورة باسم جديد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close this image</source>
        <translation>إغلاق هذه الصورة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>الخروج من التطبيق</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
    <message>
        <source>Load the image from clipboard</source>
        <translation>تحميل الصورة من الحافظة</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>التراجع عن آخر إجراء</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>إعادة الإجراء الذي تم التراجع عنه</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Changes the general program settings</source>
        <translation>تغيير الإعدادات العامة للبرنامج</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>مسح التحديد</translation>
    </message>
    <message>
        <source>Clear Donor</source>
        <translation>مسح منطقة المصدر</translation>
    </message>
    <message>
        <source>Mendfill</source>
        <translation>Mendfill</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Start Restoration Process</source>
        <translation>بدء عملية الترميم</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول البرنامج</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>عرض معلومات حول التطبيق</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>سجّل إعجابك بنا على فيسبوك</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>تويتر</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>تابعنا على تويتر</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Show the application&apos;s Help</source>
        <translation>عرض تعليمات التطبيق</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Show the application&apos;s Welcome </source>
        <translation>عرض نافذة الترحيب</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>Erase markings</source>
        <translation>مسح العلامات</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>القناع</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>قلم التحديد</translation>
    </message>
    <message>
        <source>Paint over unwanted object</source>
        <translation>ارسم فوق العنصر غير المرغوب فيه</translation>
    </message>
    <message>
        <source>Guide Lines</source>
        <translation>خطوط التوجيه</translation>
    </message>
    <message>
        <source>Place lines to guide the mendfilling process</source>
        <translation>ضع خطوطًا لتوجيه عملية الملء</translation>
    </message>
    <message>
        <source>Clear Lines</source>
        <translation>مسح الخطوط</translation>
    </message>
    <message>
        <source>Remove all Guide Lines</source>
        <translation>إزالة كل خطوط التوجيه</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>العصا السحرية</translation>
    </message>
    <message>
        <source>Allows you to select an area of an image based on its colour.</source>
        <translation>يتيح لك تحديد منطقة من الصورة بناءً على لونها.</translation>
    </message>
    <message>
        <source>Lasso</source>
        <translation>اللاسو</translation>
    </message>
    <message>
        <source>Creates free-hand selection</source>
        <translation>ينشئ تحديدًا حرًا باليد</translation>
    </message>
    <message>
        <source>Polygonal Lasso</source>
        <translation>اللاسو المضلّع</translation>
    </message>
    <message>
        <source>Creates polygonal selection.</source>
        <translation>ينشئ تحديدًا مضلّعًا.</translation>
    </message>
    <message>
        <source>Move Image</source>
        <translation>تحريك الصورة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>عرض الأصل</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Cannot read file %1.</source>
        <translation>تعذّرت قراءة الملف %1.</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>تم تحميل الملف</translation>
    </message>
    <message>
        <source>The image has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الصورة.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>فتح صورة</translation>
    </message>
    <message>
        <source>Cannot read image from clipboard.</source>
        <translation>تعذّرت قراءة صورة من الحافظة.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>تم حفظ الملف</translation>
    </message>
    <message>
        <source>Open Mask</source>
        <translation>فتح قناع</translation>
    </message>
    <message>
        <source>Mask size not equal image size.</source>
        <translation>حجم القناع لا يساوي حجم الصورة.</translation>
    </message>
    <message>
        <source>Empty mask</source>
        <translation>القناع فارغ</translation>
    </message>
    <message>
        <source>The marked area can&apos;t be filled from the rest of the picture.</source>
        <translation>لا يمكن ملء المنطقة المحددة من بقية الصورة.</translation>
    </message>
</context>
<context>
    <name>QualityDlg</name>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SettingsDlg</name>
    <message>
        <source>Application Language</source>
        <translation>لغة التطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
</context>
<context>
    <name>WelcomeDlg</name>
    <message>
        <source>Show this on startup</source>
        <translation>إظهار هذه النافذة عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>اشتراك</translation>
    </message>
    <message>
        <source>Join our newsletter to stay tuned about news, discounts and freebies.</source>
        <translation>اشترك في نشرتنا الإخبارية لتبقى على اطلاع على الأخبار والخصومات والهدايا المجانية.</translation>
    </message>
    <message>
        <source>Your Email:</source>
        <translation>بريدك الإلكتروني:</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>سجّل إعجابك بنا على فيسبوك</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>تابعنا على تويتر</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Empty email</source>
        <translation>لم تُدخل بريدًا إلكترونيًا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
</TS>
