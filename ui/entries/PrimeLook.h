#pragma once

class QLabel;
class QPlainTextEdit;

// A label's caption and a list box's lines show each prime close to the
// symbol it marks (ρ′ as one symbol; report/TightPrimes.h says why). The
// texts themselves stay as they are; only the spacing drawn changes.
void tightenPrimes(QLabel* label);
void tightenPrimes(QPlainTextEdit* box);
