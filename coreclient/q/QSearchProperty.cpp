#include "coreclient/q/QSearchProperty.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QSearchProperty::QSearchProperty(const QString& property, const QString& comparison,
                                 const QString& value)
    : QHandle(call(proc::SearchProperty::NewSearchProperty2, property, comparison, value)) {}

QString QSearchProperty::GetProperty() const {
  return QString(call(proc::SearchProperty::GetProperty, *this));
}

int32_t QSearchProperty::GetOperator() const {
  return call(proc::SearchProperty::GetOperator, *this);
}

QString QSearchProperty::GetValue() const {
  return QString(call(proc::SearchProperty::GetValue, *this));
}

int32_t QSearchProperty::AddCategory(const QString& category) const {
  return call(proc::SearchProperty::AddCategory, *this, category);
}

QStringList QSearchProperty::CollectCategories() const {
  return QStringList(call(proc::SearchProperty::CollectCategories, *this));
}

}  // namespace orvex::q
