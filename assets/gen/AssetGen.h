// The asset generators' common ground: each generator registers itself by name and writes its
// files through an AssetWriter, either beside the program or into the program itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zp::assets {

class AssetWriter {
public:
    virtual ~AssetWriter() = default;
    // A file placed in the program directory (pictures a player may replace, tunes).
    virtual void ProgramFile(const QString& name, const QByteArray& bytes) = 0;
    // A file compiled into the program, found with EmbeddedAsset(name).
    virtual void Embedded(const QString& name, const QByteArray& bytes) = 0;
    // A file the installation puts into the desktop's share directory (icons), by relative path.
    virtual void ShareFile(const QString& relativePath, const QByteArray& bytes) = 0;
};

using GeneratorFunction = void (*)(AssetWriter&);

// Generators register with a static Registration in their own file.
struct Registration {
    Registration(const char* name, GeneratorFunction function);
};

// A picture as a 24-bit Windows BMP, the format the game pictures are read in.
QByteArray BmpBytes(const QImage& image);

} // namespace zp::assets
