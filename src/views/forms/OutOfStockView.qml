import Dravlin.Views

CountFormFrame {
    title: "Out Of Stock"
}
