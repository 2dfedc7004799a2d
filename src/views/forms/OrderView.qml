import Dravlin.Views

CountFormFrame {
    title: "Order"
}
