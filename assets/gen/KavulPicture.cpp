// The Kavul picture b1.bmp: a plain sheet of the right size until the game is drawn.
#include <QImage>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

void Generate(AssetWriter& out)
{
    QImage sheet(512, 429, QImage::Format_RGB32);
    sheet.fill(QColor(40, 44, 52));
    out.ProgramFile("b1.bmp", BmpBytes(sheet));
}

const Registration kRegistration("b1", Generate);

} // namespace
} // namespace zp::assets
