// The headless harness lives beside this file.
namespace vek::testing {}
