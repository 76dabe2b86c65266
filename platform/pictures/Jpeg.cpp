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

// Each ink takes its share of the light that black leaves: red = (1 - cyan) * (1 - black), and so on.
void cmykToRgb(const unsigned char *cmyk, QRgb *line, JDIMENSION width, bool inverted)
{
    const unsigned flip = inverted ? 0 : 255;
    const auto light = [](unsigned a, unsigned b) { return int((a * b + 127) / 255); };
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const unsigned k = cmyk[3] ^ flip;
        line[x] = qRgb(light(cmyk[0] ^ flip, k), light(cmyk[1] ^ flip, k), light(cmyk[2] ^ flip, k));
    }
}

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
    // Pictures saved for print hold four components, CMYK or YCCK: libjpeg hands out CMYK for both,
    // and the files that carry Adobe's marker store it inverted (255 = no ink).
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool inverted = cmyk && cinfo.saw_Adobe_marker;
    const int components = cmyk ? 4 : 3;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);

    const JDIMENSION width = cinfo.output_width;
    const JDIMENSION height = cinfo.output_height;
    if (width == 0 || height == 0 || cinfo.output_components != components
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
    row = new unsigned char[size_t(width) * size_t(components)];
    while (cinfo.output_scanline < height) {
        JSAMPROW rows[1] = {row};
        const int y = int(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto *line = reinterpret_cast<QRgb *>(out->scanLine(y));
        if (cmyk)
            cmykToRgb(row, line, width, inverted);
        else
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
