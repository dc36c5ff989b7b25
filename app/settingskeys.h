#pragma once

// Every key the program keeps in the per-user settings store, with the default a reader uses
// when the key is absent. Readers and writers each make their own short-lived QSettings, so each
// read sees the latest write.
namespace SettingsKeys {
constexpr const char* Locale = "Settings/Locale"; // default: the system locale's name
constexpr const char* MarkerSize = "Settings/MarkerSize";
constexpr int MarkerSizeDefault = 40;
constexpr const char* MagicWandTolerance = "Settings/MagicWandTolerance";
constexpr int MagicWandToleranceDefault = 30;
constexpr const char* DefaultQuality = "Settings/DefaultQuality";
constexpr int DefaultQualityDefault = 85;
// Position of the last chosen Save As filter: 0 JPEG, 1 BMP, 2 PNG, 3 TIFF.
constexpr const char* Format = "Settings/Format";
constexpr int FormatDefault = 2;
constexpr int FormatCount = 4;
constexpr const char* Folder = "Settings/Folder"; // default: the first picture location
constexpr const char* ShowWelcomeScreen = "Settings/ShowWelcomeScreen";
constexpr bool ShowWelcomeScreenDefault = true;
// In the group "Settings"; absent means nothing is restored.
constexpr const char* Group = "Settings";
constexpr const char* MainWindowGeometry = "MainWindowGeometry";
// Group of the recent-files list: keys File1 (newest) to File5.
constexpr const char* RecentFileList = "RecentFileList";
constexpr const char* RecentFileKey = "File%1";
constexpr int MaxRecentFiles = 5;
} // namespace SettingsKeys
