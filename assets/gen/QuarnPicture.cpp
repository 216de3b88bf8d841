// The Quarn picture b3.bmp: a plain sheet of the right size until the game is drawn.
#include <QImage>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

void Generate(AssetWriter& out)
{
    QImage sheet(1014, 334, QImage::Format_RGB32);
    sheet.fill(QColor(40, 44, 52));
    out.ProgramFile("b3.bmp", BmpBytes(sheet));
}

const Registration kRegistration("b3", Generate);

} // namespace
} // namespace zp::assets
