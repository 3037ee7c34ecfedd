/*
 * Builds the translated sentences said when a value is refused, looked up in the "AnnotationCodec"
 * context.
 */
#include "editor/objects/object_io.h"

#include "editor/model/annotation.h"

#include <QCoreApplication>

namespace pexiltrove {

QString stepNumberMessage()
{
    return QCoreApplication::translate("AnnotationCodec", "“number” must be a whole number from 1 to 9999.");
}

QString sizeMessage()
{
    return QCoreApplication::translate("AnnotationCodec", "“%1” must be a number above 0, at most %2.").arg("size").arg(ObjectLimits::kTextSize);
}

QString rangeMessage(const char* key, double least, double most)
{
    // Each arg fills the lowest marker left, so key, least and most must go in this order.
    return QCoreApplication::translate("AnnotationCodec", "“%1” must be a number from %2 to %3.").arg(key).arg(least).arg(most);
}

}  // namespace pexiltrove
