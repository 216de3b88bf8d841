// The 1x values are kept beside each control the first time it is seen, and taken again whenever
// the dialog's set-up has changed them since they were zoomed.
#include "frontends/qt/dialogs/DialogZoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QRadioButton>

#include "frontends/qt/CrispScaler.h"

namespace zp {
namespace {

constexpr const char* kZoom = "zpZoom";

// The value the set-up gave: kept in `base` unless what is there now is what we made of it.
template <typename T> T Base(QWidget& w, const char* base, const char* zoomed, const T& now)
{
    if (!w.property(base).isValid() || w.property(zoomed).value<T>() != now) {
        w.setProperty(base, QVariant::fromValue(now));
    }
    return w.property(base).value<T>();
}

QPixmap Crisp(const QPixmap& picture, QSize shown, qreal ratio)
{
    QPixmap p = QPixmap::fromImage(ScaleGlyph(picture.toImage(), shown * ratio));
    p.setDevicePixelRatio(ratio);
    return p;
}

void ZoomFont(QWidget& w, int zoom)
{
    QFont font = w.font();
    if (font.pixelSize() > 0) {
        int base = Base(w, "zpFontBase", "zpFontZoomed", font.pixelSize());
        font.setPixelSize(base * zoom);
        w.setProperty("zpFontZoomed", base * zoom);
    } else {
        qreal base = Base(w, "zpFontBase", "zpFontZoomed", font.pointSizeF());
        font.setPointSizeF(base * zoom);
        w.setProperty("zpFontZoomed", base * zoom);
    }
    w.setFont(font);
}

// A check box or radio button draws its box at the size the style gives; this style gives it at
// the dialog's zoom. It belongs to the button it is set on.
class ZoomedIndicatorStyle : public QProxyStyle {
public:
    explicit ZoomedIndicatorStyle(QWidget& button) { setParent(&button); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return widget != nullptr ? size * DialogZoom(*widget->window()) : size;
        default:
            return size;
        }
    }
};

void ZoomIndicator(QWidget& w)
{
    if ((qobject_cast<QCheckBox*>(&w) != nullptr || qobject_cast<QRadioButton*>(&w) != nullptr) &&
        dynamic_cast<ZoomedIndicatorStyle*>(w.style()) == nullptr) {
        w.setStyle(new ZoomedIndicatorStyle(w));
    }
}

void ZoomPictures(QWidget& w, int zoom)
{
    qreal ratio = w.devicePixelRatioF();
    if (auto* button = qobject_cast<QAbstractButton*>(&w); button != nullptr && !button->icon().isNull()) {
        if (!w.property("zpIcon").isValid()) {
            w.setProperty("zpIcon", button->icon());
        }
        QSize size = Base(w, "zpIconBase", "zpIconZoomed", button->iconSize());
        QPixmap picture = w.property("zpIcon").value<QIcon>().pixmap(size, 1.0);
        button->setIcon(QIcon(Crisp(picture, size * zoom, ratio)));
        button->setIconSize(size * zoom);
        w.setProperty("zpIconZoomed", size * zoom);
    }
    if (auto* label = qobject_cast<QLabel*>(&w); label != nullptr && !label->pixmap().isNull()) {
        if (!w.property("zpPicture").isValid()) {
            w.setProperty("zpPicture", label->pixmap());
        }
        QPixmap picture = w.property("zpPicture").value<QPixmap>();
        label->setPixmap(Crisp(picture, picture.deviceIndependentSize().toSize() * zoom, ratio));
    }
}

} // namespace

void ZoomDialog(QWidget& dialog, int zoom)
{
    if (zoom == 1 && !dialog.property(kZoom).isValid()) {
        return;
    }
    int previous = DialogZoom(dialog);
    dialog.setProperty(kZoom, zoom);
    if (dialog.layout() != nullptr) {
        // The lettering grows and the layout sizes the window to it.
        ZoomFont(dialog, zoom);
        return;
    }
    QSize before = dialog.size();
    QSize base = Base(dialog, "zpSizeBase", "zpSizeZoomed", before);
    dialog.setFixedSize(base * zoom);
    dialog.setProperty("zpSizeZoomed", base * zoom);
    QSize grown = base * zoom - before;
    dialog.move(dialog.pos() - QPoint(grown.width() / 2, grown.height() / 2));
    ZoomFont(dialog, zoom);
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isWindow()) {
            continue;
        }
        QRect zoomed = w->property("zpPlaceZoomed").toRect();
        if (w->property("zpPlaceBase").isValid() && w->pos() == zoomed.topLeft() && w->size() != zoomed.size()) {
            // Only sized again (a label fitted to its new text, in the zoomed lettering): the
            // place stays, the size goes back to 1x.
            QRect base = w->property("zpPlaceBase").toRect();
            w->setProperty("zpPlaceBase", QRect(base.topLeft(), w->size() / previous));
            w->setProperty("zpPlaceZoomed", w->geometry());
        }
        QRect place = Base(*w, "zpPlaceBase", "zpPlaceZoomed", w->geometry());
        w->setGeometry(QRect(place.topLeft() * zoom, place.size() * zoom));
        w->setProperty("zpPlaceZoomed", w->geometry());
        if (w->testAttribute(Qt::WA_SetFont)) {
            ZoomFont(*w, zoom);
        }
        ZoomPictures(*w, zoom);
        ZoomIndicator(*w);
    }
}

int DialogZoom(const QWidget& dialog)
{
    QVariant zoom = dialog.property(kZoom);
    return zoom.isValid() ? zoom.toInt() : 1;
}

void SetWindowZoom(QWidget& window, int zoom) { window.setProperty(kZoom, zoom); }

} // namespace zp
