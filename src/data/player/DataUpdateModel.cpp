/*
 * Turns each kind of number into the text that carries a change, so that the player store handles
 * strings alone. The number constructors delegate to the one for text, which is the only place
 * that sets the fields.
 */
#include "data/player/DataUpdateModel.h"

#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace moonmill {

DataUpdateModel::DataUpdateModel(std::string value, bool isUpdate)
    : Value(std::move(value)), IsUpdate(isUpdate) {}
DataUpdateModel::DataUpdateModel(int32_t value, bool isUpdate)
    : DataUpdateModel(std::to_string(value), isUpdate) {}
DataUpdateModel::DataUpdateModel(int64_t value, bool isUpdate)
    : DataUpdateModel(std::to_string(value), isUpdate) {}
DataUpdateModel::DataUpdateModel(double value, bool isUpdate)
    : DataUpdateModel(engine::NumberText(value), isUpdate) {}

std::string DataUpdateModel::ToString() const { return engine::Format("{0} : {1}", Value, IsUpdate); }

}  // namespace moonmill
