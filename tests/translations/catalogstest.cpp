/*
 * Checks the translation catalogs built into the program. For each of the thirteen languages,
 * every text that lupdate finds in tr() calls of the main window and three dialogs must have a
 * translation that keeps any %1 and %2. The resource folder must also hold exactly those catalogs,
 * and the Arabic one must switch the layout to right to left. The texts come from running lupdate
 * on the app and dialogs sources once per process and reading its XML output.
 */
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// The catalogs live in a static library, which drops its resources unless they are referenced.
static void initCatalogResources()
{
#ifdef MENDFILL_HAS_TRANSLATIONS
    Q_INIT_RESOURCE(translations);
#endif
}

namespace {

// Listed in alphabetical order, which is also the order the folder test below expects from QDir's
// name-sorted listing.
const QStringList languages{"ar",    "de",    "es", "fr", "it", "ja", "ko",
                            "nb_NO", "pt_BR", "ru", "sr", "tr", "zh"};
// The classes whose texts every catalog translates.
const QStringList translatedContexts{"MainWindow", "QualityDlg", "SettingsDlg", "WelcomeDlg"};

struct SourceText
{
    QString context;
    QString source;
    QString comment;
};

// The texts the program's sources pass through tr() now, as lupdate finds them.
QList<SourceText> collectSourceTexts()
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("sources.ts"));
    const QString root = QStringLiteral(MENDFILL_SOURCE_DIR);
    QProcess lupdate;
    // No locations and no obsolete entries are written, since only context, source and comment are
    // read.
    lupdate.start(QStringLiteral(MENDFILL_LUPDATE),
                  {"-silent", "-locations", "none", "-no-obsolete", root + "/app",
                   root + "/dialogs", "-ts", ts});
    // Returns an empty list if lupdate does not finish within 60 seconds or exits with an error;
    // the context check then fails every catalog test.
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
        return {};
    }

    QFile file(ts);
    file.open(QFile::ReadOnly);
    QXmlStreamReader xml(&file);
    QList<SourceText> texts;
    QString context;
    // Relies on the file's order: a context's name comes before its messages, and each source and
    // comment come after their message element, so they fill the entry just appended.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            texts.append({context, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            texts.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            texts.last().comment = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

const QList<SourceText>& sourceTexts()
{
    // Built on first use and kept, so lupdate runs once however many languages are tested.
    static const QList<SourceText> texts = collectSourceTexts();
    return texts;
}

class Catalog : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override { initCatalogResources(); }
};

TEST_P(Catalog, TranslatesEveryTextOfTheWindowAndTheDialogs)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/mendfill_") + GetParam() + ".qm"));

    QStringList contextsFound;
    QStringList faults;
    for (const SourceText& text : sourceTexts()) {
        if (!translatedContexts.contains(text.context))
            continue;
        if (!contextsFound.contains(text.context))
            contextsFound << text.context;
        // The comment is passed as the disambiguation, so texts with the same source in one
        // context are told apart; an empty comment becomes null.
        const QString translation = translator.translate(
            text.context.toUtf8(), text.source.toUtf8(),
            text.comment.isEmpty() ? nullptr : text.comment.toUtf8().constData());
        if (translation.isEmpty())
            faults << text.context + ": \"" + text.source + "\" has no translation";
        // Placeholders are checked only when a translation exists, so a missing translation is
        // reported once.
        for (const QString& marker : {QStringLiteral("%1"), QStringLiteral("%2")}) {
            if (text.source.contains(marker) && !translation.isEmpty() &&
                !translation.contains(marker))
                faults << text.context + ": \"" + text.source + "\" loses " + marker;
        }
    }
    // Guards against passing on an empty list when lupdate found nothing.
    contextsFound.sort();
    EXPECT_EQ(contextsFound.join(','), translatedContexts.join(','));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Names each instance by its language code.
INSTANTIATE_TEST_SUITE_P(Languages, Catalog, ::testing::ValuesIn(languages),
                         [](const auto& info) { return info.param.toStdString(); });

TEST(CatalogFolder, HoldsExactlyTheThirteenCatalogs)
{
    initCatalogResources();
    QStringList expected;
    for (const QString& code : languages)
        expected << "mendfill_" + code + ".qm";
    // QDir lists names sorted, so the order must match too, and any extra file fails the check.
    EXPECT_EQ(QDir(":/translations").entryList(QDir::Files), expected);
}

TEST(ArabicCatalog, TurnsTheLayoutRightToLeft)
{
    initCatalogResources();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/translations/mendfill_ar.qm")));
    // Qt takes the layout direction from the installed translators, so installing the Arabic
    // catalog turns it right to left and removing it turns it back.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
