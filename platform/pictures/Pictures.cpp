#include "platform/pictures/Pictures.h"
#include "platform/pictures/Jpeg.h"
#include "platform/pictures/Metafile.h"
#include "platform/pictures/PictureError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <new>

namespace platform::pictures {

namespace {

constexpr qint64 MaxFileBytes = qint64(256) << 20;

enum class Kind { None, Bmp, Ico, Gif, Jpeg, Wmf, Emf };

[[noreturn]] void fail(const QString &reason) { throw PictureError(reason.toStdString()); }

// The kind named by the file name's extension; None for a name without one. Refuses the others.
Kind kindFromName(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot == fileName.size() - 1)
        return Kind::None;
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == u"bmp")
        return Kind::Bmp;
    if (extension == u"ico")
        return Kind::Ico;
    if (extension == u"jpg" || extension == u"jpeg")
        return Kind::Jpeg;
    if (extension == u"wmf")
        return Kind::Wmf;
    if (extension == u"emf")
        return Kind::Emf;
    fail(QStringLiteral("unknown picture file extension: .%1").arg(fileName.mid(dot + 1)));
}

Kind kindFromContent(const QByteArray &data)
{
    if (data.startsWith("BM"))
        return Kind::Bmp;
    if (data.startsWith("\xFF\xD8\xFF"))
        return Kind::Jpeg;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return Kind::Gif;
    if (data.size() >= 6 && data.startsWith(QByteArray("\0\0\1\0", 4)) && (data[4] != 0 || data[5] != 0))
        return Kind::Ico;
    if (looksLikeEmf(data))
        return Kind::Emf;
    if (looksLikeWmf(data))
        return Kind::Wmf;
    fail(QStringLiteral("picture format not recognised"));
}

// Reads the whole file. Its reported size sizes the buffer and refuses at once a file larger than
// the limit; a file that reports no size is empty or a kernel file that makes up its contents as
// it is read (and may never end): no picture is either. A file that grows while it is read is
// read on, to the limit; a read that fails is an error, not the end of the picture.
QByteArray readPictureFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        fail(QStringLiteral("picture file not found: %1").arg(path));
    if (!info.isFile()) // a folder or a device, or a pipe that would block the reading
        fail(QStringLiteral("not a picture file: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const qint64 reported = file.size();
    if (reported > MaxFileBytes)
        fail(QStringLiteral("picture file too large: %1").arg(path));
    // One byte more than reported, to meet the end; a kernel file is asked for a whole page, as
    // some refuse odd read sizes.
    QByteArray data(reported > 0 ? reported + 1 : 4096, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == data.size()) {
            if (data.size() > MaxFileBytes)
                fail(QStringLiteral("picture file too large: %1").arg(path));
            data.resize(std::min<qint64>(qint64(data.size()) * 2, MaxFileBytes + 1));
        }
        const qint64 n = file.read(data.data() + got, data.size() - got);
        if (n < 0)
            fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        if (n == 0)
            break;
        got += qsizetype(n);
        if (reported == 0)
            fail(QStringLiteral("not a picture file (it reports no size): %1").arg(path));
    }
    if (got == 0)
        fail(QStringLiteral("empty picture file: %1").arg(path));
    data.truncate(got);
    return data;
}

QImage readWithQt(const QByteArray &data, const char *format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false); // the named format only, as the extension says
    QImage image = reader.read();
    if (image.isNull())
        fail(QStringLiteral("damaged %1 picture: %2").arg(QLatin1String(format), reader.errorString()));
    return image;
}

QImage decode(Kind kind, const QByteArray &data)
{
    switch (kind) {
    case Kind::Bmp: return readWithQt(data, "bmp");
    case Kind::Ico: return readWithQt(data, "ico");
    case Kind::Gif: return readWithQt(data, "gif");
    case Kind::Jpeg: return decodeJpeg(data);
    case Kind::Wmf: return decodeWmf(data);
    case Kind::Emf: return decodeEmf(data);
    case Kind::None: break;
    }
    fail(QStringLiteral("picture format not recognised"));
}

} // namespace

QImage loadPicture(const QString &path)
{
    try {
        Kind kind = kindFromName(path);
        const QByteArray data = readPictureFile(path);
        if (kind == Kind::None)
            kind = kindFromContent(data);
        const QImage image = decode(kind, data);
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            fail(QStringLiteral("empty picture: %1").arg(path));
        return image;
    } catch (const PictureError &) {
        throw;
    } catch (const std::bad_alloc &) {
        fail(QStringLiteral("not enough memory for the picture %1").arg(path));
    } catch (const std::exception &e) {
        fail(QStringLiteral("cannot load %1: %2").arg(path, QString::fromLocal8Bit(e.what())));
    }
}

QString resolvePictureName(const QString &folder, const QString &name)
{
    QString relative = name;
    relative.replace(u'\\', u'/');
    const QString written = folder + relative;
    if (QFileInfo::exists(written))
        return written;

    const QStringList parts = relative.split(u'/');
    QString current = folder;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString separator = i + 1 < parts.size() ? QStringLiteral("/") : QString();
        if (part.isEmpty() || part == u"." || part == u".." || QFileInfo::exists(current + part)) {
            current += part + separator;
            continue;
        }
        const QStringList entries = QDir(current.isEmpty() ? QStringLiteral(".") : current)
                                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot,
                                                   QDir::Name);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &entry) {
            return entry.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (match == entries.end())
            return written;
        current += *match + separator;
    }
    return current;
}

} // namespace platform::pictures
