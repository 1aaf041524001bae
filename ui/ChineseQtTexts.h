#pragma once

class QCoreApplication;

// Loads Qt's own Chinese texts, so that standard buttons and dialogs read
// 确定, 是, 否. The translator lives as long as the application; false when
// the translation is not installed (Qt's English texts then stay).
bool installChineseQtTexts(QCoreApplication& application);
