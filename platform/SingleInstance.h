#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace platform {

// The claim to be the only running instance of a program. It ends with the object or the process, however that
// ends. On Windows it is the mutex `name`. On Linux two instances exclude each other when they share the program
// folder or the user's values, so that a demo with folders of its own runs beside the real thing.
class SingleInstance {
 public:
  // Makes the claim; needs no application object.
  explicit SingleInstance(const QString& name);
  ~SingleInstance();

  // False when another instance holds the claim. True also when the system can't tell.
  bool IsFirst() const;

  // For a later instance: asks the first one to come to the front, and does not wait for it.
  void RaiseFirst() const;

  // For the first instance, once the application object exists: the event loop calls `raise` on such a request.
  void OnRaiseRequest(const std::function<void()>& raise);

 private:
  struct Claim;
  std::unique_ptr<Claim> claim_;
};

}  // namespace platform
