// The ad request builder.
#include "services/ads/ads.h"

namespace rt::ads {

// Collects the parts of an ad request in one AdRequest; each call returns the builder so that
// calls chain until Build copies the result out. List entries are appended, duplicates included.
// Birthday and child tag also set a has-flag, which tells an explicit false from no statement.
AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string id) {
  r_.testDevices.push_back(std::move(id));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string word) {
  r_.keywords.push_back(std::move(word));
  return *this;
}

AdRequestBuilder& AdRequestBuilder::SetGender(Gender g) {
  r_.gender = g;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::SetBirthday(Date d) {
  r_.hasBirthday = true;
  r_.birthday = d;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool on) {
  r_.hasChildDirectedTag = true;
  r_.childDirected = on;
  return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
  r_.extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

}  // namespace rt::ads
