#pragma once

class QLineEdit;

// Puts the numeric key rule on an entry: before each typed character reaches
// it, the entry is made read-only (refused) or editable (accepted). The state
// stays until the next typed character, so after a refused one the Delete key
// and the edit commands of the context menu change nothing either. Characters
// an input method composes pass the same rule.
void installNumericKeyFilter(QLineEdit* entry);
