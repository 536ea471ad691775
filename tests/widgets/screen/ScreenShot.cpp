// Takes the X screen as a person sees it: the root window's pixels, every window on it included.
//
//   screen-shot FILE.png [RRGGBB LEFT,TOP,RIGHT,BOTTOM]...
//
// Writes the picture to FILE.png and, for each colour and rectangle given, prints on a line of its
// own how many of the rectangle's pixels have that colour.

#include <xcb/xcb.h>

#include <QColor>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Free {
  void operator()(void* pointer) const { std::free(pointer); }
};

QImage grabRoot(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const auto cookie =
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                    screen->width_in_pixels, screen->height_in_pixels, ~uint32_t{0});
  const std::unique_ptr<xcb_get_image_reply_t, Free> reply(
      xcb_get_image_reply(connection, cookie, nullptr));
  if (!reply || reply->depth != 24) return {};
  const int width = screen->width_in_pixels, height = screen->height_in_pixels;
  const int length = xcb_get_image_data_length(reply.get());
  if (length < width * height * 4) return {};
  // Depth 24 comes as 32-bit words, the top byte unused.
  const QImage view(xcb_get_image_data(reply.get()), width, height, width * 4,
                    QImage::Format_RGB32);
  return view.copy();
}

long count(const QImage& image, QRgb colour, const QRect& area) {
  long found = 0;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) found += image.pixel(x, y) == colour;
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: screen-shot FILE.png [RRGGBB LEFT,TOP,RIGHT,BOTTOM]...\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const QImage image = xcb_connection_has_error(connection) ? QImage() : grabRoot(connection);
  xcb_disconnect(connection);
  if (image.isNull() || !image.save(argv[1])) {
    std::fprintf(stderr, "screen-shot: no picture of the screen\n");
    return 1;
  }
  for (int index = 2; index < argc; index += 2) {
    const QColor colour(QString('#') + argv[index]);
    int left, top, right, bottom;
    if (!colour.isValid() ||
        std::sscanf(argv[index + 1], "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4) {
      std::fprintf(stderr, "screen-shot: %s %s is no colour and rectangle\n", argv[index],
                   argv[index + 1]);
      return 2;
    }
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    std::printf("%ld\n", count(image, colour.rgb(), area));
  }
  return 0;
}
