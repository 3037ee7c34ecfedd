#include "editor/ui/number_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace pexiltrove {

QString numberText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString percentSuffix()
{
    //: Follows a number: "12%". German writes "12 %" (a narrow no-break space before the sign).
    return QCoreApplication::translate("NumberText", "%", "percent sign");
}

}  // namespace pexiltrove
