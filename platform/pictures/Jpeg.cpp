#include "platform/pictures/Jpeg.h"
#include "platform/pictures/PictureError.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

extern "C" {
#include <jpeglib.h>
}

namespace platform::pictures {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

extern "C" void outputMessage(j_common_ptr) {} // warnings are not printed

// Plain C-style decode: no object with a destructor lives between setjmp and longjmp.
// Returns false with `message` filled on failure; `out` receives RGB32 pixels.
bool decode(const unsigned char *bytes, unsigned long size, QImage *out, char *message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = outputMessage;
    err.message[0] = '\0';
    unsigned char *volatile row = nullptr; // changed after setjmp

    if (setjmp(err.jump)) {
        std::strncpy(message, err.message, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        delete[] row;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);

    const JDIMENSION width = cinfo.output_width;
    const JDIMENSION height = cinfo.output_height;
    if (width == 0 || height == 0 || cinfo.output_components != 3
        || quint64(width) * height > 50'000'000ull) {
        std::strncpy(message, "unsupported picture size or colour format", JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *out = QImage(int(width), int(height), QImage::Format_RGB32);
    if (out->isNull()) {
        std::strncpy(message, "not enough memory for the picture", JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    row = new unsigned char[size_t(width) * 3];
    while (cinfo.output_scanline < height) {
        JSAMPROW rows[1] = {row};
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto *line = reinterpret_cast<QRgb *>(out->scanLine(y));
        for (JDIMENSION x = 0; x < width; ++x)
            line[x] = qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    delete[] row;
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        throw PictureError("empty JPEG data");
    QImage image;
    char message[JMSG_LENGTH_MAX] = {};
    if (!decode(reinterpret_cast<const unsigned char *>(data.constData()),
                static_cast<unsigned long>(data.size()), &image, message))
        throw PictureError(message);
    return image;
}

} // namespace platform::pictures
