/*
 * Sends a recording canvas one short drawing sequence, then reads back its script, the pen kept
 * with two calls, the pen position and two pixels.
 */
#include "canvas/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingCanvas, RecordsCallsWithThePenAndBrushInForce) {
  topo::RecordingCanvas rc;
  rc.moveTo(1, 2);
  rc.setPen({0x0000FF, 2, topo::PenStyle::Solid});
  rc.lineTo(3, 4);
  const topo::Point tri[] = {{0, 0}, {5, 0}, {0, 5}};
  rc.polygon(tri);
  rc.setPixel(7, 8, 0x123456);
  EXPECT_EQ(rc.script(), (std::vector<std::string>{"moveTo 1 2", "setPen 255 2 0", "lineTo 3 4",
                                                   "polygon 0 0 5 0 0 5", "setPixel 7 8 #123456"}));
  EXPECT_EQ(rc.calls()[0].pen.width, 1);
  EXPECT_EQ(rc.calls()[2].pen.width, 2);
  EXPECT_EQ(rc.penPos(), (topo::Point{3, 4}));
  EXPECT_EQ(rc.pixel(7, 8), 0x123456u);
  EXPECT_EQ(rc.pixel(0, 0), 0xFFFFFFu);
  // One point each from moveTo, lineTo and setPixel, three from the polygon.
  EXPECT_EQ(rc.points().size(), 6u);
}

}  // namespace
