/*
 * Writes one XML part of an OpenDocument file into bytes_. The constructor opens the document and
 * its root element and declares the prefixes; the caller then writes through w(), and finish()
 * closes the root and returns the bytes.
 */
#include "OdfPart.h"

// w_ is bound to bytes_, which is declared before it and so is already built.
OdfPart::OdfPart(const QString& root) : w_(&bytes_) {
    w_.writeStartDocument();
    w_.writeStartElement(root);
    const char* const spaces[][2] = {
        {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
        {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
        {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
        {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
        {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
        {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
        {"xlink", "http://www.w3.org/1999/xlink"},
        {"dc", "http://purl.org/dc/elements/1.1/"},
        {"meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
    };
    for (const auto& space : spaces) {
        // The namespaces are declared as plain attributes, so later names are written with their
        // prefixes as literal strings such as "text:p".
        w_.writeAttribute(QStringLiteral("xmlns:") + QString::fromLatin1(space[0]),
                          QString::fromLatin1(space[1]));
    }
    w_.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
}

void attributes(QXmlStreamWriter& w, std::initializer_list<std::pair<const char*, QString>> list) {
    for (const auto& [name, value] : list) {
        w.writeAttribute(QString::fromLatin1(name), value);
    }
}

// Uses fixed notation with three decimals and never an exponent: 0.0004 gives "0.000cm".
QString cm(double value) {
    return QString::number(value, 'f', 3) + QStringLiteral("cm");
}
