#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zlib.h>

// Reads a workbook back the way a spreadsheet program would, without one: the parts are taken from
// the zip container through its central directory, and the cells of a worksheet are resolved
// against the shared strings, where the workbook keeps its texts.
namespace xlsx_cells {
namespace detail {
inline quint32 number(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes.at(at + i));
    return value;
}

inline QByteArray inflated(const QByteArray& packed, quint32 size) {
    QByteArray out(static_cast<qsizetype>(size), '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = size;
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}
} // namespace detail

// The uncompressed content of the part `name`, empty if there is none.
inline QByteArray part(const QByteArray& zip, const QString& name) {
    using detail::number;
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0)
        return {};
    const int entries = static_cast<int>(number(zip, end + 10, 2));
    qsizetype at = number(zip, end + 16, 4);
    for (int i = 0; i < entries; ++i) {
        const int method = static_cast<int>(number(zip, at + 10, 2));
        const quint32 packedSize = number(zip, at + 20, 4);
        const quint32 size = number(zip, at + 24, 4);
        const int nameLength = static_cast<int>(number(zip, at + 28, 2));
        const int extraLength = static_cast<int>(number(zip, at + 30, 2));
        const int commentLength = static_cast<int>(number(zip, at + 32, 2));
        const quint32 local = number(zip, at + 42, 4);
        if (QString::fromUtf8(zip.mid(at + 46, nameLength)) == name) {
            const qsizetype data = local + 30 + number(zip, local + 26, 2) + number(zip, local + 28, 2);
            const QByteArray packed = zip.mid(data, packedSize);
            return method == 0 ? packed : detail::inflated(packed, size);
        }
        at += 46 + nameLength + extraLength + commentLength;
    }
    return {};
}

// The cells of the first worksheet by reference ("A1" -> "Eintrag"); numbers as written.
inline QMap<QString, QString> firstSheet(const QByteArray& zip) {
    QStringList shared;
    QXmlStreamReader strings(part(zip, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared << strings.readElementText();

    QMap<QString, QString> cells;
    QXmlStreamReader sheet(part(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference;
    bool sharedString = false;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            reference = sheet.attributes().value(QLatin1String("r")).toString();
            sharedString = sheet.attributes().value(QLatin1String("t")) == QLatin1String("s");
        } else if (sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            cells[reference] = sharedString ? shared.value(value.toInt()) : value;
        }
    }
    return cells;
}
} // namespace xlsx_cells
