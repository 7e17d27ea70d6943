#include "JpegPicture.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace {

// libjpeg's error manager with a way out: its default handler ends the
// process. On an error (and on a warning, which means damaged data) we keep
// libjpeg's message and jump back to the setjmp in Decompress, out of
// libjpeg's C frames, and throw from C++ code only.
struct ErrorManager {
    jpeg_error_mgr base; // first, so that cinfo->err points at the whole
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

ErrorManager& Manager(j_common_ptr cinfo) {
    return *reinterpret_cast<ErrorManager*>(cinfo->err);
}

[[noreturn]] void Escape(j_common_ptr cinfo) {
    ErrorManager& errors = Manager(cinfo);
    (*cinfo->err->format_message)(cinfo, errors.message);
    std::longjmp(errors.escape, 1);
}

void Emit(j_common_ptr cinfo, int level) {
    if (level < 0) { // a warning: corrupt data, or the data end too soon
        Escape(cinfo);
    }
    // Trace messages are of no interest.
}

void Quiet(j_common_ptr) {}

// Runs libjpeg over `data` into `picture`. Returns false, with libjpeg's
// message in `errors`, when libjpeg gives up. Between the setjmp and the
// calls into libjpeg nothing lives here that a jump back would have to
// clean up; `cinfo` is destroyed by the caller either way.
bool Decompress(jpeg_decompress_struct& cinfo, ErrorManager& errors,
                std::span<const std::uint8_t> data, JpegPicture& picture) {
    if (setjmp(errors.escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);

    QImage& image = picture.image;
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "No memory for %u x %u pixels",
                      cinfo.output_width, cinfo.output_height);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);

    picture.components = cinfo.num_components;
    picture.densityUnit = cinfo.density_unit;
    picture.densityX = cinfo.X_density;
    picture.densityY = cinfo.Y_density;
    return true;
}

int DotsPerMetre(int unit, int density) {
    switch (unit) {
    case 1:
        return static_cast<int>(density * 10000.0 / 254.0 + 0.5);
    case 2:
        return density * 100;
    default:
        return 0;
    }
}

} // namespace

JpegPicture ReadJpeg(std::span<const std::uint8_t> data) {
    ErrorManager errors{};
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Escape;
    errors.base.emit_message = Emit;
    errors.base.output_message = Quiet;

    // Destroys the decompressor however Decompress ends; harmless before
    // jpeg_create_decompress has run, as cinfo.mem is still null then.
    struct Destroy {
        jpeg_decompress_struct& cinfo;
        ~Destroy() { jpeg_destroy_decompress(&cinfo); }
    } destroy{cinfo};

    JpegPicture picture;
    if (!Decompress(cinfo, errors, data, picture)) {
        throw JpegError(std::string("JPEG-Bild nicht lesbar: ") + errors.message);
    }
    if (const int x = DotsPerMetre(picture.densityUnit, picture.densityX); x > 0) {
        picture.image.setDotsPerMeterX(x);
    }
    if (const int y = DotsPerMetre(picture.densityUnit, picture.densityY); y > 0) {
        picture.image.setDotsPerMeterY(y);
    }
    return picture;
}

JpegPicture ReadJpeg(const QByteArray& data) {
    return ReadJpeg(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                              static_cast<std::size_t>(data.size())));
}

QImage DecodeJpeg(const QByteArray& data) {
    return ReadJpeg(data).image;
}
