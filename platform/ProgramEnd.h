#pragma once
// Ending the program at once. The Qt backend exits the process; the headless
// backend throws ProgramEnded, which only the test harness catches.
namespace vek {

struct ProgramEnded {
    int exitCode = 0;
};

}  // namespace vek
