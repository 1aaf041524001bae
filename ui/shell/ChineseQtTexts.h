#pragma once

class QCoreApplication;

// Sets the locale to Chinese (China), so that Qt's dialogs write dates and
// sizes the Chinese way, and loads Qt's own Chinese texts, so that standard
// buttons and dialogs read 确定, 是, 否. The translator lives as long as the application; false
// when the translation is not installed (Qt's English texts then stay).
bool installChineseQtTexts(QCoreApplication& application);

// Qt's file dialog writes its dates the way the system locale says: this sets
// the time formats of the process to Chinese (China). Call it before the
// application object exists.
void useChineseTimeFormats();
