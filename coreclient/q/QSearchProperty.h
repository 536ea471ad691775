#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// One condition of a search.
class QSearchProperty : public QHandle<QCSearchProperty> {
 public:
  using QHandle::QHandle;

  // `comparison` is the name of an orvex::SearchOperator, such as "CONTAINS", or its number.
  QSearchProperty(const QString& property, const QString& comparison, const QString& value);

  QString GetProperty() const;
  int32_t GetOperator() const;
  QString GetValue() const;
  int32_t AddCategory(const QString& category) const;
  QStringList CollectCategories() const;
};

}  // namespace orvex::q
