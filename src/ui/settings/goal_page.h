#pragma once
// "Goal": lose, maintain or gain, and the goal weight unless maintaining, edited in the
// page's draft; it recalculates the targets on save.

class EditPage;

EditPage* makeGoalPage();
