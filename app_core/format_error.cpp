/*
 * Turns a captured exception into text by rethrowing it and catching by type, since an
 * exception_ptr cannot be inspected directly.
 */
#include "app_core/format_error.h"

#include <QCoreApplication>

namespace pexiltrove {

QString userMessage(const std::exception_ptr& failure)
{
    try {
        // `failure` must not be null: rethrowing a null exception_ptr is undefined behaviour.
        std::rethrow_exception(failure);
    } catch (const FormatError& error) {
        return error.message();
    } catch (...) {
        return QCoreApplication::translate("FileErrors",
                                           "Could not complete this action. Check the file format, folder access and disk space.");
    }
}

QString detailedMessage(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FormatError& error) {
        return error.detail().isEmpty() ? error.message() : error.message() + QLatin1Char(' ') + error.detail();
    } catch (...) {
        // Not a FormatError, so this second rethrow ends in the generic sentence, which stays
        // worded in one place.
        return userMessage(failure);
    }
}

}  // namespace pexiltrove
