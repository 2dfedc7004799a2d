import Dravlin.Views

CountFormFrame {
    title: "Credits & Returns"
}
