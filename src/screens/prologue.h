#pragma once

// The story and the controls, until Enter or Escape.
void show_prologue();
