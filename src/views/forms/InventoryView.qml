import Dravlin.Views

CountFormFrame {
    title: "Inventory"
}
