#include "numberpicture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <utility>

namespace zelk {

const QImage &numberPicture(int number, QRgb colour) {
    static std::map<std::pair<int, QRgb>, QImage> pictures;
    QImage &picture = pictures[{number, colour}];
    if (picture.isNull()) {
        QFont font;
        font.setPixelSize(numberHeight - 1);
        font.setStyleStrategy(QFont::NoAntialias);
        const QString text = QString::number(number);
        picture = QImage(QFontMetrics(font).horizontalAdvance(text) + 1, numberHeight,
                         QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawText(picture.rect(), Qt::AlignRight | Qt::AlignBottom, text);
    }
    return picture;
}

} // namespace zelk
